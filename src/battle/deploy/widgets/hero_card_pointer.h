// Tells a click, a double click and a long press apart: `<Panel view="DeploySingleHeroCardPointer"/>`.
#pragma once

#include "engine/widgets/button.h"

namespace zandrel {

// `OnClick` is a button's. A card that isn't interactable can still be pressed, and a press doesn't swallow its click.
class DeploySingleHeroCardPointer : public Button {
 public:
  Callback<> OnDoubleClick;
  Callback<> OnPress;
  Callback<> OnPressUp;

 private:
  static constexpr float kTriggerPressTime = 0.28f;
  static constexpr float kTriggerDoubleClickTime = 0.28f;

  void OnAttach_() override;
  void OnPointerDown_(const PointerEvent&) override;
  void OnPointerUp_(const PointerEvent&) override { Release_(); }
  void OnClick_(const PointerEvent&) override;
  void OnUpdate_(float deltaTime) override;
  void OnDisable_() override;
  void Release_();

  bool isDown_ = false;
  float pressingTime_ = 0;
  float lastClickPassingTime_ = kTriggerDoubleClickTime;
};

}  // namespace zandrel
