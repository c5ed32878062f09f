// What the tutorials lay over the whole scene: the touch block, the focus and the fade.
#pragma once

#include "framework/inject/inject.h"
#include "framework/view/view.h"

namespace zandrel {

// Hidden until it is asked for.
class TutorialOverlayView : public UIViewBase {
 public:
  // The length of the template's clip "Show".
  float GetAnimDuration() const;

 protected:
  void SetUpHook_() override { Hide(); }
};

template <class View>
class TutorialOverlayPresenter {
 public:
  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }

 protected:
  Inject<View> view_;
};

// Up for the whole of a section, except where a step hands the scene's own controls to the player.
class TutorialBlockView : public TutorialOverlayView {};
class TutorialBlockPresenter : public TutorialOverlayPresenter<TutorialBlockView> {};

class TutorialFocusView : public TutorialOverlayView {};
class TutorialFocusPresenter : public TutorialOverlayPresenter<TutorialFocusView> {};

class TutorialSimpleFadeOutView : public TutorialOverlayView {};
class TutorialSimpleFadeOutPresenter : public TutorialOverlayPresenter<TutorialSimpleFadeOutView> {
 public:
  float GetAnimDuration() const { return view_->GetAnimDuration(); }
};

}  // namespace zandrel
