// The country event's button in the lobby.
#pragma once

#include <string_view>

#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/red_dot.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Template modes/country/lobby_button: at the top of the right column beside the lobby's hero.
class LobbyCountryEventButtonView : public UIViewBase {
 public:
  void RegisterOnButtonClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetRedDotActive(bool active) { redDot_->SetVisible(active); }
  // The label lies under the can_register part, so the text shows while that part is active.
  void SetLocalizationText(std::string_view text) { canRegister_->SetText(text); }
  void SetSelectedCountry(const Sprite& icon);
  void SetRegisterState(bool isRegistered);
  // Separate from SetRegisterState, because an unregistered player cannot join while results are
  // calculated: not_registered is then active and can_register is not.
  void SetCanRegisterState(bool canRegister) { canRegisterState_->SetActive(canRegister); }

 private:
  // Begins hidden, unregistered and without a dot, until the presenter opens the button with real
  // values.
  void SetUpHook_() override;

  Child<UIButtonView> button_{this, ""};
  Child<RedDotView> redDot_{this, "dot"};
  Child<Object> notRegisterState_{this, "not_registered"};
  Child<Object> canRegisterState_{this, "can_register"};
  Child<UITextView> canRegister_{this, "can_register/label"};
  Child<Object> registeredState_{this, "registered"};
  Children<Image> countryIcons_{this, "country_icon"};
};

}  // namespace zandrel
