// Things to press: a button, and a toggle that stays on or off.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/input/input_handler.h"

namespace zandrel {

// Its look is whatever its object and children draw: that sinks while pressed and greys while not interactable.
class Button : public PointerListener {
 public:
  Callback<> OnClick;

  // A button that isn't interactable still swallows presses, but calls nothing on them.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Both are on at first; turn them off for a dimmer or another plain tap area.
  void SetSinks(bool sinks) { sinks_ = sinks; }
  void SetGreys(bool greys);
  bool IsPressed() const { return pressed_; }

 protected:
  friend class BackKeyClick;

  void OnPointerDown_(const PointerEvent& event) override;
  void OnPointerUp_(const PointerEvent& event) override;
  void OnPointerEnter_(const PointerEvent& event) override;
  void OnPointerExit_(const PointerEvent& event) override;
  void OnClick_(const PointerEvent& event) override;
  void OnUpdate_(float deltaTime) override;
  void OnDisable_() override;

 private:
  void ShowDepth_(float depth);

  bool interactable_ = true;
  bool sinks_ = true;
  bool greys_ = true;
  bool pressed_ = false;
  bool pointerInside_ = false;
  float depth_ = 0;
};

// Beside a button, such as a panel's close button: the Escape key, which is also the device's back key, clicks it as a
// tap would, while a tap could reach it (nothing stands over it) and no text field has the focus.
class BackKeyClick : public Component {
 public:
  BackKeyClick() { SetUpdating_(true); }

 protected:
  void OnUpdate_(float deltaTime) override;
};

class Toggle : public Button {
 public:
  Callback<bool> OnChanged;

  bool IsOn() const { return on_; }
  // Calls OnChanged if the value changes.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  // The objects that are shown while it is on and while it is off; either may be null.
  void SetMarks(Object* onMark, Object* offMark);

 private:
  void OnClick_(const PointerEvent& event) override;

  bool on_ = false;
  Handle<Object> onMark_;
  Handle<Object> offMark_;
};

}  // namespace zandrel
