// Shows or hides one panel at a time, keeping the player's hands off while it moves.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class Animator;
class PlayerBehaviourBlock;
class SceneObjectViewBase;
class ScrollingScreenPresenter;

// A request that comes while another is playing is dropped with a warning.
class ScreenAnimator {
 public:
  // The view brings its own entrance, with `enter` in its template.
  void ScreenShow(SceneObjectViewBase& view);
  // Plays the animator's state "Hide", then hides the view.
  void ScreenHide(Animator& animator, SceneObjectViewBase& view);

  static constexpr float GetShowAnimDuration() { return 0.333f; }
  static constexpr float GetHideAnimDuration() { return 0.25f; }

  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  bool TryBegin_(const SceneObjectViewBase& view);
  void End_();

  Inject<PlayerBehaviourBlock> block_;
  EventInvoker eventInvoker_;
  bool isPlayingAnimation_ = false;
  std::string performanceName_;
};

// The frame's entry to the screen animator and the swipeable pages.
class ScreenSetter {
 public:
  void OnUpdate(float deltaTime);

 private:
  Inject<ScreenAnimator> screenAnimator_;
  Inject<ScrollingScreenPresenter> scrollingScreen_;
};

}  // namespace zandrel
