/*
 * Gives all the buttons one shared click event that carries which button it was, and draws the
 * speed and the play state.
 */
#include "battle/room/replay_control/replay_control_views.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ReplayControlView)

void ReplayControlView::SetUpHook_() {
  const auto wire = [this](UIButtonView& view, ReplayButton button) {
    // Reads onClick_ at the time of the click, so the listener may be registered after set-up.
    view.RegisterOnClick([this, button] { onClick_(button); });
  };
  wire(*anyPlace_, ReplayButton::AnyPlace);
  wire(*play_, ReplayButton::Play);
  wire(*pause_, ReplayButton::Pause);
  wire(*speed_, ReplayButton::Speed);
  wire(*next_, ReplayButton::Next);
  wire(*previous_, ReplayButton::Previous);
  wire(*switch_, ReplayButton::Switch);
  wire(*quit_, ReplayButton::Quit);
  Hide();
}

// At most one decimal: 1.5 gives "X1.5" and 2 gives "X2".
void ReplayControlView::SetSpeed(float speed) { speedText_->SetText(Format("X{0:0.#}", speed)); }

void ReplayControlView::SetPlaying(bool isPlaying) {
  play_->SetVisible(!isPlaying);
  pause_->SetVisible(isPlaying);
}

}  // namespace zandrel
