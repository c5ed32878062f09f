// The challenges' way through the lobby: the page and its reopening, entering and joining a challenge, its own deck
// in the hero bag, the battle, continuing after the last allowed loss, claiming the awards in order, and the return
// from a battle.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "modes/challenges/model/challenges.h"

namespace zandrel {

class ChallengeHandler;
class ChallengeHeroBagHandler;
class ChallengePresenter;
class ScrollingScreenPresenter;

class ChallengeFacade {
 public:
  void SetUp();
  void SynchroChallengeDefineFromServer(Callback<> onSynchroEnd);
  void RefreshPanelFromServer();
  // Only while the lobby shows the challenge page.
  void RefreshContent();
  void CheckChallengeUnLocked();
  void RefreshChallengeResultAfterBattleOver();
  void CloseSubSystem();
  void OnUpdate(float deltaTime);

 private:
  Inject<ChallengeHandler> handler_;
  Inject<ChallengePresenter> page_;
  Inject<ChallengeHeroBagHandler> bag_;
  Inject<GetChallengeDefineQueueCommand> getDefines_;
  Inject<ScrollingScreenPresenter> pages_;
};

}  // namespace zandrel
