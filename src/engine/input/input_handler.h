// Components that react to pointers and to the keyboard.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/input/events.h"
#include "engine/scene/component.h"

namespace zandrel {

// Positions are in world space: RectTransform::ToLocal brings them home.
struct PointerEvent {
  int Finger = kMouseFinger;
  Vec2 Position;
  // Since the previous event of this pointer.
  Vec2 Delta;
  Vec2 PressPosition;
  // The press or drag was taken away rather than let go.
  bool Cancelled = false;
};

// While it runs, its object's rectangle catches pointers, with or without a graphic. Events start at the object that
// was hit and look for their handler from there up through its ancestors.
class InputHandler : public Component {
 protected:
  friend class Input;

  // Down, up and click go to the nearest object that has a handler that takes presses. A click follows the up when
  // the pointer is let go over the same object; a drag that another object takes cancels the press.
  virtual bool TakesPresses_() const { return true; }
  virtual void OnPointerDown_(const PointerEvent&) {}
  virtual void OnPointerUp_(const PointerEvent&) {}
  virtual void OnClick_(const PointerEvent&) {}

  // These go to every handler from the hit object up.
  virtual void OnPointerEnter_(const PointerEvent&) {}
  virtual void OnPointerExit_(const PointerEvent&) {}
  virtual void OnPressWithin_(const PointerEvent&) {}

  // Asked once a pointer has moved a little; declining hands the drag to the handlers further up.
  virtual bool TakesDrag_(const PointerEvent&) const { return false; }
  virtual void OnBeginDrag_(const PointerEvent&) {}
  virtual void OnDrag_(const PointerEvent&) {}
  virtual void OnEndDrag_(const PointerEvent&) {}

  // True if it used the wheel.
  virtual bool OnWheel_(Vec2 /*notches*/) { return false; }

  // These reach the handler that has the focus (Input::SetFocus).
  virtual void OnKey_(const KeyEvent&) {}
  virtual void OnText_(const TextEvent&) {}
  virtual void OnComposition_(const CompositionEvent&) {}
  virtual void OnFocusLost_() {}
};

// Pointer events as callbacks, for views. With none set it simply swallows presses.
class PointerListener : public InputHandler {
 public:
  Callback<const PointerEvent&> OnDown;
  Callback<const PointerEvent&> OnUp;
  Callback<const PointerEvent&> OnTap;
  Callback<const PointerEvent&> OnEnter;
  Callback<const PointerEvent&> OnExit;
  // It takes drags only while OnDrag is set.
  Callback<const PointerEvent&> OnBeginDrag;
  Callback<const PointerEvent&> OnDrag;
  Callback<const PointerEvent&> OnEndDrag;

 protected:
  void OnPointerDown_(const PointerEvent& event) override { OnDown(event); }
  void OnPointerUp_(const PointerEvent& event) override { OnUp(event); }
  void OnClick_(const PointerEvent& event) override { OnTap(event); }
  void OnPointerEnter_(const PointerEvent& event) override { OnEnter(event); }
  void OnPointerExit_(const PointerEvent& event) override { OnExit(event); }
  bool TakesDrag_(const PointerEvent&) const override { return static_cast<bool>(OnDrag); }
  void OnBeginDrag_(const PointerEvent& event) override { OnBeginDrag(event); }
  void OnDrag_(const PointerEvent& event) override { OnDrag(event); }
  void OnEndDrag_(const PointerEvent& event) override { OnEndDrag(event); }
};

}  // namespace zandrel
