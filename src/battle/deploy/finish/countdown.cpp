/*
 * Counts the seconds left to arrange with a one-second timer that arms itself again after each
 * tick. Each tick lowers the count, plays the warning, redraws the clock and, at zero, calls
 * onTimesUp_ instead of arming the timer.
 */
#include "battle/deploy/finish/countdown.h"

#include <algorithm>

#include "battle/deploy/widgets/control_views.h"
#include "battle/model/state/room_state.h"
#include "battle/model/state/rounds.h"
#include "framework/audio/game_audio.h"

namespace zandrel {
namespace {

constexpr int kDeadlineComingTime = 2;
constexpr int kFinalCountDownTime = 10;
constexpr int kTotalDeployTime = 90;  // More than this is counted but not shown.
constexpr float kOneSecond = 1;

}  // namespace

void DeployTimePresenter::Start() {
  currentRemainTime_ = roundTime_->GetRemainTimes();
  playerDeploySpendTime_ = 0;
  ShowCurrentTimeAfterCheck_();
  timer_.Invoke(this, &DeployTimePresenter::HasPassedOneSecond_, kOneSecond);
}

void DeployTimePresenter::ForceQuit() {
  Stop();
  Hide();
}

void DeployTimePresenter::Hide() {
  timeView_->Hide();
  countDownView_->Hide();
}

void DeployTimePresenter::OnSelfFinishedDeploy() {
  selfDeployFinished_ = true;
  // With 30 seconds left this gives 90 - 30 = 60 seconds spent.
  playerDeploySpendTime_ = kTotalDeployTime - currentRemainTime_;
}

int DeployTimePresenter::GetPlayerDeploySpendTime() const { return std::min(kTotalDeployTime, playerDeploySpendTime_); }

bool DeployTimePresenter::CheckDeployDeadlineIsComing() const { return currentRemainTime_ <= kDeadlineComingTime; }

void DeployTimePresenter::HasPassedOneSecond_() {
  --currentRemainTime_;
  PlayAlmostTimesUpAnimAfterCheck_();
  ShowCurrentTimeAfterCheck_();
  // The test is for exactly zero and returns before the timer is armed, so the callback runs once
  // per count.
  if (currentRemainTime_ == 0) return onTimesUp_();
  timer_.Invoke(this, &DeployTimePresenter::HasPassedOneSecond_, kOneSecond);
}

void DeployTimePresenter::PlayAlmostTimesUpAnimAfterCheck_() {
  if (currentRemainTime_ <= kFinalCountDownTime && !selfDeployFinished_) {
    sound_->Play(SoundClip::TimeCountDown);
    timeView_->PlayCountDownAnim();
    countDownView_->PlayCountDownAnim();
  }
  // Outside the check above, so it fires once at 10 even if the player has finished.
  if (currentRemainTime_ == kFinalCountDownTime) onStartFinalCountDown_();
}

void DeployTimePresenter::ShowCurrentTimeAfterCheck_() {
  // With 95 seconds left both views stay hidden; they appear at 90.
  if (state_->GetCurrentState() != BattleState::DeployCard || currentRemainTime_ > kTotalDeployTime) return Hide();
  timeView_->SetTime(std::max(currentRemainTime_, 0), kTotalDeployTime);
  timeView_->Show();
  countDownView_->Show();
}

}  // namespace zandrel
