/*
 * Plays the season's start and end animations, each in its own view, and reports through one
 * shared callback when either is over. The start ends by a click or by a timer, the end only by
 * its confirm button.
 */
#include "modes/contest/season/season_anim_presenter.h"

#include "framework/audio/clips.h"
#include "framework/audio/game_audio.h"
#include "modes/contest/season/season_views.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

void ContestBattleSeasonAnimPresenter::PlayStartAnim() {
  startView_->Load([this] {
    ContestBattleStartView& view = startView_->View();
    view.Close->RegisterOnClick({this, &ContestBattleSeasonAnimPresenter::EndStart_});
    view.Show();
    // Uses the same handler as the click, so whichever comes first ends the animation.
    eventInvoker_.Invoke(this, &ContestBattleSeasonAnimPresenter::EndStart_, ContestBattleStartView::kAnimSeconds);
    sounds_->Play(SoundClip::ContestBattleStart);
  });
}

void ContestBattleSeasonAnimPresenter::EndStart_() {
  startView_->View().Hide();
  // After an early click the timer is still waiting, and would otherwise report the end a second
  // time. Cancelling comes before the callback, so a timer that the callback starts is kept.
  eventInvoker_.CancelAllInvoke();
  onPlayAnimEnd_();
}

void ContestBattleSeasonAnimPresenter::PlayEndAnim() {
  endView_->Load([this] {
    ContestBattleEndView& view = endView_->View();
    view.Confirm->RegisterOnClick({this, &ContestBattleSeasonAnimPresenter::EndEnd_});
    view.Show();
    view.SetData(builder_->BuildEndViewData(), *awards_);
    sounds_->Play(SoundClip::ContestBattleEnd);
  });
}

void ContestBattleSeasonAnimPresenter::EndEnd_() {
  endView_->View().Hide();
  eventInvoker_.CancelAllInvoke();
  onPlayAnimEnd_();
}

}  // namespace zandrel
