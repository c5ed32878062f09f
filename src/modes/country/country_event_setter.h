// Sets the country event up in the lobby and ticks it.
#pragma once

#include "modes/country/country_event_facade.h"
#include "social/identity/player_identity_facade.h"

namespace zandrel {

class PlayerIdentityFacade;

class CountryEventSetter {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();
  void OnUpdate(float deltaTime) { countryEventFacade_->OnUpdate(deltaTime); }

 private:
  Inject<CountryEventFacade> countryEventFacade_;
  Inject<PlayerIdentityFacade> playerIdentityFacade_;
};

}  // namespace zandrel
