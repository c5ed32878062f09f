// The replay's controls as they are drawn.
#pragma once

#include "engine/animation/animator.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// AnyPlace only brings the controls up, while Switch shows or hides them in turn.
enum class ReplayButton { AnyPlace, Play, Pause, Speed, Next, Previous, Switch, Quit };

class ReplayControlView : public UIViewBase {
 public:
  // There is one listener; a new one replaces the last.
  void RegisterOnClick(Callback<ReplayButton> action) { onClick_ = std::move(action); }
  void SetSpeed(float speed);
  // Shows the button for the opposite action: pause while playing, play while paused.
  void SetPlaying(bool isPlaying);
  // The view does not remember whether the controls are shown. The caller has to keep track, so as
  // not to play an animation twice.
  void PlayShowAnim() { controls_->SetTrigger("Show"); }
  void PlayHideAnim() { controls_->SetTrigger("Hide"); }

 private:
  void SetUpHook_() override;

  Child<Animator> controls_{this, "controls"};
  Child<UIButtonView> anyPlace_{this, "any_place"};
  Child<UIButtonView> play_{this, "play"};
  Child<UIButtonView> pause_{this, "pause"};
  Child<UIButtonView> speed_{this, "speed"};
  Child<UIButtonView> next_{this, "next"};
  Child<UIButtonView> previous_{this, "previous"};
  Child<UIButtonView> switch_{this, "switch"};
  Child<UIButtonView> quit_{this, "quit"};
  Child<UITextView> speedText_{this, "speed/label"};
  Callback<ReplayButton> onClick_;
};

}  // namespace zandrel
