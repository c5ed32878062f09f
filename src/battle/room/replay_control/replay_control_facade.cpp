/*
 * Steers a replay through two outlets: the speed kept in TimeScaleModel and a round number given
 * to the listener. Button presses all arrive in OnClick_, which also books the hiding of the
 * controls. The listener has to be registered before OpenPanel, because that reports round 1
 * before it returns. ClosePanel drops the timers and resets the speed.
 */
#include "battle/room/replay_control/replay_control_facade.h"

#include <algorithm>

#include "battle/room/replay_control/replay_control_views.h"
#include "engine/scene/world.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

constexpr float kAutoHideSeconds = 5;
// Later in a round, "previous" starts the same round again.
constexpr float kPreviousRoundSeconds = 2;

}  // namespace

void ReplayControlFacade::OpenPanel(int roundCount) {
  ClosePanel();
  round_ = 1;
  // A count of 0 or less is treated as one round.
  lastRound_ = std::max(roundCount, 1);
  view_->RegisterOnClick({this, &ReplayControlFacade::OnClick_});
  view_->Show();
  SetPlaying_(true);
  StartRound_();
}

void ReplayControlFacade::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  // Set directly, without the hide animation, since the whole view disappears.
  areControlsShown_ = false;
  timeScale_->ResetReplaySpeed();
  view_->Hide();
}

void ReplayControlFacade::OnUpdateUnScaleDeltaTime() { eventInvoker_.OnUpdate(World::Current().UnscaledDeltaTime()); }

void ReplayControlFacade::OnClick_(ReplayButton button) {
  switch (button) {
    case ReplayButton::AnyPlace:
      ShowControls_();
      break;
    case ReplayButton::Play:
    case ReplayButton::Pause:
      SetPlaying_(button == ReplayButton::Play);
      break;
    case ReplayButton::Speed:
      SpeedUp_();
      break;
    case ReplayButton::Next:
      PlayNext_();
      break;
    case ReplayButton::Previous:
      PlayPrevious_();
      break;
    case ReplayButton::Switch:
      areControlsShown_ ? HideControls_() : ShowControls_();
      break;
    case ReplayButton::Quit:
      AskToQuit_();
      break;
  }
  // Booked after every button. HideControls_ does nothing if the controls are hidden by then.
  eventInvoker_.Invoke(this, &ReplayControlFacade::HideControls_, kAutoHideSeconds);
}

void ReplayControlFacade::SetPlaying_(bool isPlaying) {
  isPlaying_ = isPlaying;
  view_->SetPlaying(isPlaying);
  if (!isPlaying) return timeScale_->PauseReplay();
  timeScale_->StartReplay();
  // Read back from the model, so the label shows the speed that is really in use.
  view_->SetSpeed(timeScale_->GetReplaySpeed());
}

void ReplayControlFacade::SpeedUp_() {
  timeScale_->ReplaySpeedUp(isPlaying_);
  view_->SetSpeed(timeScale_->GetReplaySpeed());
}

void ReplayControlFacade::PlayNext_() {
  // On the last round only a message appears and the round goes on.
  if (round_ == lastRound_)
    return dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "BattleRecordsNoNextRound"});
  ++round_;
  StartRound_();
}

void ReplayControlFacade::PlayPrevious_() {
  // In round 4, a press after 1 second leads to round 3, and a press after 3 seconds starts round
  // 4 again. Round 1 is the lowest.
  if (canPlayPreviousRound_) round_ = std::max(round_ - 1, 1);
  StartRound_();
}

void ReplayControlFacade::StartRound_() {
  canPlayPreviousRound_ = true;
  onChangePlayRound_(round_);
  // Until this fires, "previous" goes back a round.
  eventInvoker_.Invoke(this, &ReplayControlFacade::LockPreviousRound_, kPreviousRoundSeconds);
}

void ReplayControlFacade::AskToQuit_() {
  const auto quit = [this] { ClosePanel(); };
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true, .Content = "BattleRecordsLeaveReplay", .OnClickConfirm = quit});
}

void ReplayControlFacade::ShowControls_() {
  // The exchange plays the animation only on a real change from hidden to shown.
  if (!std::exchange(areControlsShown_, true)) view_->PlayShowAnim();
}

void ReplayControlFacade::HideControls_() {
  if (std::exchange(areControlsShown_, false)) view_->PlayHideAnim();
}

}  // namespace zandrel
