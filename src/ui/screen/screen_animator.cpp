/*
 * Lets one screen animation run at a time, with a block shown meanwhile. TryBegin_ takes the turn
 * or refuses it with a warning, and a timed call to End_ gives it back, so each successful begin
 * needs its end scheduled.
 */
#include "ui/screen/screen_animator.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/screen/screen_views.h"

namespace zandrel {

void ScreenAnimator::ScreenShow(SceneObjectViewBase& view) {
  if (!TryBegin_(view)) return;
  eventInvoker_.Invoke(this, &ScreenAnimator::End_, GetShowAnimDuration());
  view.Show();
}

void ScreenAnimator::ScreenHide(Animator& animator, SceneObjectViewBase& view) {
  if (!TryBegin_(view)) return;
  // The view may be gone when the time is up, so its handle is tested; End_ comes first and frees
  // the turn either way.
  const auto hide = [this, hidden = Handle(view)] {
    End_();
    if (hidden) hidden->Hide();
  };
  eventInvoker_.Invoke(hide, GetHideAnimDuration());
  animator.Play("Hide");
}

bool ScreenAnimator::TryBegin_(const SceneObjectViewBase& view) {
  const std::string& name = view.GetObject().Name();
  if (isPlayingAnimation_) {
    LogWarn("Open UI animation is conflict. Current : " + performanceName_ + ". Conflict : " + name);
    return false;
  }
  isPlayingAnimation_ = true;
  performanceName_ = name;
  block_->Show();
  return true;
}

void ScreenAnimator::End_() {
  block_->Hide();
  isPlayingAnimation_ = false;
}

void ScreenSetter::OnUpdate(float deltaTime) {
  screenAnimator_->OnUpdate(deltaTime);
  scrollingScreen_->OnUpdate(deltaTime);
}

}  // namespace zandrel
