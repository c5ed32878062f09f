/*
 * Sets up the event's facade and answers its requests for a player's identity by opening that
 * panel by friend code.
 */
#include "modes/country/country_event_setter.h"

#include <algorithm>

#include "social/identity/player_identity_facade.h"

namespace zandrel {

void CountryEventSetter::SetUp() {
  countryEventFacade_->SetUp();
  countryEventFacade_->RegisterOnNeedOpenPlayerIdentity(
      [this](const std::string& friendCode) { playerIdentityFacade_->OpenPanel(friendCode); });
}

}  // namespace zandrel
