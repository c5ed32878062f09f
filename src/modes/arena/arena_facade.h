// The arena as the lobby sees it: its button, the trophy road behind it, and claiming the road's rewards.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/arena_standing.h"
#include "modes/arena/arena_observer.h"

namespace zandrel {

class ArenaInfoPresenter;
class ArenaPresenter;
class ArenaSelectHeroPresenter;
class DialogObserver;
class EnterArenaButtonView;
class PerformAddTrophiesHandler;

class ArenaFacade {
 public:
  // Has to run before the arena is used: until then the button, the observer's requests and the
  // claim's answer have no handlers from here.
  void SetUp();
  void OnUpdate(float deltaTime);

  void RefreshPanel();
  // Updates the button's arena data without the flight of trophies; the variant below plays it and
  // passes `onEnd` along.
  void RefreshEnterArenaButtonDirectly();
  void RefreshEnterArenaButtonWithFlyAnim(Callback<> onEnd);

 private:
  // Reads the award info again and runs `next` when the command has ended.
  void RequestClaimIndex_(Callback<> next);
  // Success performs the awards, then refreshes road and button after a new read; failure only
  // shows a dialog.
  void OnClaimAnswered_(const ClaimArenaAwardResultPackage& answer);

  Inject<ArenaObserver> observer_;
  Inject<ArenaPresenter> road_;
  Inject<ArenaInfoPresenter> info_;
  Inject<ArenaSelectHeroPresenter> heroChoice_;
  Inject<EnterArenaButtonView> button_;
  Inject<PerformAddTrophiesHandler> trophies_;
  Inject<GetArenaAwardInfoQueueCommand> getAwardInfo_;
  Inject<ClaimArenaAwardQueueCommand> claim_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
};

}  // namespace zandrel
