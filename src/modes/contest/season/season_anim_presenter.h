// The contest's season turning: its start's and its end's animations, one after the other.
#pragma once

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/contest/season/season_anim_builder.h"

namespace zandrel {

class CommonAwardObserver;
class ContestBattleEndView;
class ContestBattleStartView;
class GameSoundPlayer;

class ContestBattleSeasonAnimPresenter {
 public:
  // Holds one action, so a new one replaces the last. It runs after either animation and isn't
  // told which, and must be set before one can end.
  void RegisterOnPlayAnimEnd(Callback<> action) { onPlayAnimEnd_ = std::move(action); }
  void PlayEndAnim();
  void PlayStartAnim();
  // Drives the timer that closes the start animation. Without these calls, the start would wait
  // for a click.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void EndStart_();
  void EndEnd_();

  Inject<IAssetKeyViewFactory<ContestBattleStartView>> startView_;
  Inject<IAssetKeyViewFactory<ContestBattleEndView>> endView_;
  Inject<ContestBattleSeasonAnimBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
  Callback<> onPlayAnimEnd_;
};

}  // namespace zandrel
