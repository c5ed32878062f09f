// The button through which views take clicks: `Child<UIButtonView> open_{this, "open"};` on a <Button>. It plays its
// sound, which a template may choose with <Fields sound="PayCurrency"/>, and then calls back.
#pragma once

#include "framework/view/view.h"

namespace zandrel {

class Button;
enum class SoundClip;

class UIButtonView : public SceneObjectViewBase {
 public:
  UIButtonView();

  void RegisterOnClick(Callback<> action) { onClick_ = std::move(action); }
  void SetSound(SoundClip clip) { clip_ = clip; }
  // The Escape key, which is also the device's back key, clicks it too while a tap could reach it.
  void ClickOnBackKey();

  // Ignores clicks but keeps its look.
  void DisableAction() { isActionDisabled_ = true; }
  void EnableAction() { isActionDisabled_ = false; }

  // Greys out as well.
  void DisableButton() { SetButtonEnabled(false); }
  void EnableButton() { SetButtonEnabled(true); }
  void SetButtonEnabled(bool enabled);

  Button& GetButton() const { return *button_; }

 private:
  void SetUpHook_() override;
  void OnClick_();

  Handle<Button> button_;
  Callback<> onClick_;
  SoundClip clip_;
  bool isActionDisabled_ = false;
};

}  // namespace zandrel
