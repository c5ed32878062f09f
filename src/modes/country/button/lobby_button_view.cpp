/*
 * Sets the lobby button's starting state and switches its registered and unregistered parts.
 */
#include "modes/country/button/lobby_button_view.h"

namespace zandrel {

void LobbyCountryEventButtonView::SetUpHook_() {
  SetRegisterState(false);
  SetRedDotActive(false);
  Hide();
}

void LobbyCountryEventButtonView::SetSelectedCountry(const Sprite& icon) {
  // The country icon may occur several times in the template, and each image gets the same sprite.
  for (const Handle<Image>& image : countryIcons_) image->SetSprite(icon);
}

void LobbyCountryEventButtonView::SetRegisterState(bool isRegistered) {
  notRegisterState_->SetActive(!isRegistered);
  registeredState_->SetActive(isRegistered);
}

REGISTER_VIEW(LobbyCountryEventButtonView)

}  // namespace zandrel
