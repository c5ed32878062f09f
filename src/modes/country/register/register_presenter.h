// The choice of a country: the panel's data and its time left to choose freely.
#pragma once

#include <string>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/country/model/country_event.h"
#include "modes/country/register/register_views.h"

namespace zandrel {

class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class TimeUnitParser;

// Besides the panel's data it gives the remaining time as a text of its own, since the view data
// has no field for it and the view takes it through a separate call.
class CountryEventRegisterPanelBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventRegisterPanelViewData Build() const;
  bool CanSelectCountry() const;
  std::string GetUpdateCanSelectCountryRemainTime() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
};

class CountryEventRegisterPanelPresenter {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kTickSeconds = 1;

  void OpenPanel();
  void ClosePanel();
  // Hands the elapsed time to the invoker without a check of whether the panel is open.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedClose(Callback<> action) { View_().RegisterOnCloseButtonClick(std::move(action)); }
  // The action gets the button's index, counted from 0 in the view's order, and not an ID read
  // from the data.
  void RegisterOnNeedSelectCountry(Callback<int> action) { View_().RegisterOnCountryButtonClick(std::move(action)); }
  // No argument comes with the tap, so the pick itself is left to whoever registers the action.
  void RegisterOnNeedSelectRandomCountry(Callback<> action) {
    View_().RegisterOnRandomCountryButtonClick(std::move(action));
  }

 private:
  // Asks the factory each time instead of keeping a reference to the view.
  CountryEventRegisterPanelView& View_() { return view_->View(); }
  // Until the deadline; then the panel is built once more, with the countries disabled.
  void UpdateRemainTime_();

  Inject<IAssetKeyViewFactory<CountryEventRegisterPanelView>> view_;
  Inject<CountryEventRegisterPanelBuilder> builder_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
