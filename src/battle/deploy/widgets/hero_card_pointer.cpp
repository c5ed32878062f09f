/*
 * Turns raw pointer events into clicks, double clicks, long presses and releases. A first click is
 * reported at once, without waiting for a second.
 */
#include "battle/deploy/widgets/hero_card_pointer.h"

#include "framework/view/view.h"

namespace zandrel {

REGISTER_VIEW(DeploySingleHeroCardPointer)

void DeploySingleHeroCardPointer::OnAttach_() {
  SetGreys(false);
  SetUpdating_(true);
}

void DeploySingleHeroCardPointer::OnPointerDown_(const PointerEvent&) {
  isDown_ = true;
  pressingTime_ = 0;
}

void DeploySingleHeroCardPointer::OnClick_(const PointerEvent&) {
  if (!IsInteractable()) return;
  // The time isn't reset here, so it runs from the last single click.
  if (lastClickPassingTime_ < kTriggerDoubleClickTime) return OnDoubleClick();
  lastClickPassingTime_ = 0;
  OnClick();
}

void DeploySingleHeroCardPointer::OnUpdate_(float deltaTime) {
  lastClickPassingTime_ += deltaTime;
  if (!isDown_ || pressingTime_ >= kTriggerPressTime) return;
  pressingTime_ += deltaTime;
  // The check above then stops the clock, so one hold gives one OnPress.
  if (pressingTime_ >= kTriggerPressTime) OnPress();
}

// No time passes for a hidden card, whose next click would otherwise count as a double one.
void DeploySingleHeroCardPointer::OnDisable_() {
  lastClickPassingTime_ = kTriggerDoubleClickTime;
  isDown_ = false;
}

void DeploySingleHeroCardPointer::Release_() {
  // Clearing the flag lets each press report one release.
  if (std::exchange(isDown_, false)) OnPressUp();
}

}  // namespace zandrel
