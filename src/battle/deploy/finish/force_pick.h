// Moves the cards and heroes on screen to the arrangement that counts: the one that the server used, or the watched
// player's.
#pragma once

#include <vector>

#include "app/model/poker/poker_card.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class CompareCardBuilder;
class DeployDeckCardPresenter;
class DeployHeroCardPresenter;
class DeployPokerHelperPresenter;
class DispatchHeroCardModel;
class DispatchHeroCardPresenter;
class HeroSkillLightRefresher;
class RoundBattleResultProtocolModel;
class SetPickCardResultProtocolModel;

class DeployCardForcePickHandler {
 public:
  // `onEnd` runs at once if nothing differs, else when the player has had a moment to see the change.
  void StartForcePickByRoundBattleResult(Callback<> onEnd);
  void StartForcePickBySpectate();
  void ForceQuit() { timer_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { timer_.OnUpdate(deltaTime); }

 private:
  // These tell whether anything moved.
  bool ForcePickAfterCheck_(bool needPickPoker, const std::vector<PokerCard>& cards, const std::vector<int>& heroes);
  bool ForceSetHeroes_(const std::vector<int>& target);

  Inject<CompareCardBuilder> compared_;
  Inject<RoundBattleResultProtocolModel> result_;
  Inject<SetPickCardResultProtocolModel> watched_;
  Inject<DeployDeckCardPresenter> cards_;
  Inject<DeployPokerHelperPresenter> helper_;
  Inject<DispatchHeroCardModel> rowModel_;
  Inject<DispatchHeroCardPresenter> rows_;
  Inject<DeployHeroCardPresenter> hand_;
  Inject<HeroSkillLightRefresher> lights_;
  EventInvoker timer_;
};

}  // namespace zandrel
