/*
 * Each function registers one group of classes with the kernel it is given: plain classes through
 * BindEach, views through BindToTemplate with the template they belong to.
 */
#include "ui/screen/screen_modules.h"

#include "framework/view/view_bindings.h"
#include "ui/pages/scrolling_screen_model.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/pages/scrolling_screen_views.h"
#include "ui/screen/screen_animator.h"
#include "ui/screen/screen_views.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {

void PlayerBehaviourBlockModule(Kernel& kernel) {
  BindToTemplate<PlayerBehaviourBlock>(kernel, "ui/screen/player_behaviour_block");
}

void ScreenModule(Kernel& kernel) {
  // ScreenAnimator injects the block that PlayerBehaviourBlockModule binds, and ScreenSetter the
  // ScrollingScreenPresenter from TouchModule, so this group can't work alone.
  kernel.BindEach<ScreenAnimator, ScreenSetter>();
  BindToTemplate<CanvasBoundaryView>(kernel, "ui/screen/canvas_boundary");
}

void TouchScreenEFXModule(Kernel& kernel) {
  kernel.BindEach<TouchScreenEFXPresenter, TouchScreenEFXTxtModel>();
  BindToTemplate<TouchScreenEFXContainerView>(kernel, "ui/screen/touch_effects");
}

void TouchModule(Kernel& kernel) {
  // A kernel that takes this module needs no call of its own for the effects.
  TouchScreenEFXModule(kernel);
  kernel.BindEach<ScrollingPageSetting, ScrollingScreenModel, ScrollingScreenPresenter>();
  BindToTemplate<ScrollingStaticScreenView>(kernel, "ui/screen/static_pages");
  BindToTemplate<ScrollingSystemScreenView>(kernel, "ui/screen/system_pages");
  BindToTemplate<ScrollingBlockView>(kernel, "ui/screen/scrolling_block");
}

}  // namespace zandrel
