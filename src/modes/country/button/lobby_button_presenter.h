// The country event's button in the lobby: the chosen country, the chance to join one, the waiting reward.
#pragma once

#include "modes/country/button/lobby_button_view.h"
#include "modes/country/country_event_icons.h"
#include "modes/country/model/country_event.h"

namespace zandrel {

class GameDateTimeRegulator;
class LocalizationTextDefineModel;

// Beside the lobby's hero from the season's start: the chosen country, whether one can still be joined, and a dot while
// a season's reward waits.
class LobbyCountryEventButtonPresenter {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnNeedOpenCountryEvent(Callback<> action) { view_->RegisterOnButtonClick(std::move(action)); }
  void OpenPanel();
  void ClosePanel() { view_->Hide(); }

 private:
  Inject<LobbyCountryEventButtonView> view_;
  Inject<HasCountryEventPendingRewardProtocolModel> pending_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<CountryEventIconTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
