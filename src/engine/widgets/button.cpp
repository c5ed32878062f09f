/*
 * Turns pointer events into clicks and a sinking look. A press sets a flag and starts the
 * per-frame updates, which move one depth between 0 and 1 and draw it as scale and tint, then stop
 * once the button is released and back at 0. The Escape key and toggles both go through the same
 * click handler, so its check for interactability covers them too.
 */
#include "engine/widgets/button.h"

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

// A pressed button shrinks by this share, but a large one by no more than so many units.
constexpr float kSinkShare = 0.06f;
constexpr float kDeepestSink = 14;
constexpr float kSinkShade = 0.14f;
constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.1f;

}  // namespace

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (greys_) GetObject().SetGreyed(!interactable_);
}

void Button::SetGreys(bool greys) {
  greys_ = greys;
  if (!interactable_) GetObject().SetGreyed(greys_);
}

void Button::OnPointerDown_(const PointerEvent& event) {
  if (!interactable_) return;
  pressed_ = true;
  SetUpdating_(sinks_);
  PointerListener::OnPointerDown_(event);
}

void Button::OnPointerUp_(const PointerEvent& event) {
  // A release is passed on only after a press that was accepted, even if the button stopped being
  // interactable in between.
  if (std::exchange(pressed_, false)) PointerListener::OnPointerUp_(event);
}

void Button::OnPointerEnter_(const PointerEvent& event) {
  pointerInside_ = true;
  PointerListener::OnPointerEnter_(event);
}

void Button::OnPointerExit_(const PointerEvent& event) {
  pointerInside_ = false;
  PointerListener::OnPointerExit_(event);
}

void Button::OnClick_(const PointerEvent& event) {
  if (!interactable_) return;
  PointerListener::OnClick_(event);
  OnClick();
}

void Button::OnUpdate_(float) {
  // Unscaled time keeps the motion independent of the world's time scale. A frame of 0.02 s sinks
  // by 0.4 but rises by 0.2.
  const float elapsed = World::Current().UnscaledDeltaTime();
  ShowDepth_(Clamp01(depth_ + (pressed_ && pointerInside_ ? elapsed / kSinkSeconds : -elapsed / kRiseSeconds)));
  // While held with the pointer outside, updates go on, so the button can sink again when the
  // pointer returns.
  if (!pressed_ && depth_ == 0) SetUpdating_(false);
}

void Button::OnDisable_() {
  pressed_ = false;
  ShowDepth_(0);
}

void Button::ShowDepth_(float depth) {
  if (std::exchange(depth_, depth) == depth) return;
  const Vec2 size = GetObject().Rect().Size();
  // A side of 100 shrinks by 6%, one of 400 by 14 / 400 = 3.5%; the 1 prevents division by zero.
  GetObject().SetDrawScale(1 - depth * std::min(kSinkShare, kDeepestSink / std::max({size.x, size.y, 1.0f})));
  const float light = 1 - depth * kSinkShade;
  GetObject().SetTint({light, light, light});
}

void BackKeyClick::OnUpdate_(float) {
  if (!Input::Current().WasKeyPressed(Key::Escape)) return;
  Button* button = GetObject().Get<Button>();
  const std::optional<Rect> box = VisibleRect(GetObject());
  if (!button || !button->IsRunning() || !box) return;
  const Vec2 middle = box->Center();
  if (PressTarget(HitTest(middle)) != &GetObject()) return;
  button->OnClick_({.Position = middle, .PressPosition = middle});
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  SetOnSilently(on);
  OnChanged(on);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  if (onMark_) onMark_->SetActive(on);
  if (offMark_) offMark_->SetActive(!on);
}

void Toggle::SetMarks(Object* onMark, Object* offMark) {
  onMark_ = onMark;
  offMark_ = offMark;
  SetOnSilently(on_);
}

void Toggle::OnClick_(const PointerEvent& event) {
  // Flips first, so OnChanged runs before OnClick, whose handlers see the new state.
  if (IsInteractable()) SetOn(!on_);
  Button::OnClick_(event);
}

}  // namespace zandrel
