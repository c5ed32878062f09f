/*
 * Registers the plain overlay views and reads from their animator how long the clip "Show" lasts.
 */
#include "tutorial/framework/overlays.h"

#include "engine/animation/animator.h"

namespace zandrel {

REGISTER_VIEW(TutorialBlockView)
REGISTER_VIEW(TutorialFocusView)
REGISTER_VIEW(TutorialSimpleFadeOutView)

float TutorialOverlayView::GetAnimDuration() const { return detail::Adopt<Animator>(GetObject()).ClipLength("Show"); }

}  // namespace zandrel
