// The country event's panels: the lobby button, the banner, the choice of a country, the rules and the season's result.
#pragma once

#include <string>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/country/country_event_board_presenters.h"
#include "modes/country/country_event_views.h"
#include "modes/country/model/country_event.h"

namespace zandrel {

// Declarations are enough here, because this header names these types solely as Inject<>
// arguments. Code that calls into them needs their full headers.
class CommonAwardObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PokerRankClassParser;
class TimeUnitParser;

// Beside the lobby's hero from the season's start: the chosen country, whether one can still be joined, and a dot while
// a season's reward waits.
class LobbyCountryEventButtonPresenter {
 public:
  static constexpr bool kAutoBind = true;

  // The lobby button's view is injected directly, unlike the panels below, which reach theirs
  // through a view factory and View().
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

// Connects the banner's five buttons to outside callbacks and holds the sources for its texts,
// icon and time. What a tap opens is decided by whoever registers the callback.
class CountryEventBannerPresenter {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kTickSeconds = 1;

  void RegisterOnNeedOpenStore(Callback<> action) { View_().RegisterOnOpenStoreButtonClick(std::move(action)); }
  void RegisterOnNeedOpenPendingReward(Callback<> action) {
    View_().RegisterOnOpenPendingRewardButtonClick(std::move(action));
  }
  void RegisterOnNeedOpenPrevSeasonRankingBoard(Callback<> action) {
    View_().RegisterOnOpenPrevSeasonRankingBoardButtonClick(std::move(action));
  }
  void RegisterOnNeedOpenRankingReward(Callback<> action) {
    View_().RegisterOnOpenRankingRewardButtonClick(std::move(action));
  }
  // The rules hang on the view's info button, so "rule" here and "show info" in the view are the
  // same tap.
  void RegisterOnNeedOpenRule(Callback<> action) { View_().RegisterOnShowInfoButtonClick(std::move(action)); }
  void OpenPanel();
  void ClosePanel();
  // Shown only while a reward waits.
  void RefreshHasRewardButton() { View_().SetHasPendingRewardButton(pending_->HasPendingReward()); }
  // eventInvoker_ gets its time from this call, so the owner has to keep passing the elapsed
  // seconds for anything scheduled on it to come due.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  // Asks the factory at each use. The presenter keeps no view reference of its own that could go
  // stale.
  CountryEventBannerView& View_() { return view_->View(); }
  std::string GetEventName_() const;
  void UpdateRemainTime_();

  Inject<IAssetKeyViewFactory<CountryEventBannerView>> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<HasCountryEventPendingRewardProtocolModel> pending_;
  Inject<CountryEventIconTable> icons_;
  Inject<TimeUnitParser> units_;
  Inject<PokerRankClassParser> rankClasses_;
  EventInvoker eventInvoker_;
};

// Prepares the panel's data so that the presenter is left with the view and the ticking. It has no
// field for a result, so nothing built earlier is remembered here.
class CountryEventRegisterPanelBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventRegisterPanelViewData Build() const;
  // Can be asked without building the panel's data, which suits a check that is repeated while the
  // panel is open.
  bool CanSelectCountry() const;
  // The time left is not a field of CountryEventRegisterPanelViewData. It has its own setter on
  // the view, so a tick can change one label without filling the whole panel.
  std::string GetUpdateCanSelectCountryRemainTime() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
};

// Reports the player's choice through callbacks; joining a country is the work of the code that
// registers them.
class CountryEventRegisterPanelPresenter {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr float kTickSeconds = 1;

  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedClose(Callback<> action) { View_().RegisterOnCloseButtonClick(std::move(action)); }
  // The int is the position of the tapped button, counted from 0, and not a CountryEventCountryID.
  // The receiver has to map it with the same order in which the builder lists the countries.
  void RegisterOnNeedSelectCountry(Callback<int> action) { View_().RegisterOnCountryButtonClick(std::move(action)); }
  void RegisterOnNeedSelectRandomCountry(Callback<> action) {
    View_().RegisterOnRandomCountryButtonClick(std::move(action));
  }

 private:
  CountryEventRegisterPanelView& View_() { return view_->View(); }
  // Until the deadline; then the panel is built once more, with the countries disabled.
  void UpdateRemainTime_();

  Inject<IAssetKeyViewFactory<CountryEventRegisterPanelView>> view_;
  Inject<CountryEventRegisterPanelBuilder> builder_;
  EventInvoker eventInvoker_;
};

class CountryEventRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  ContestBattleRuleLanguageData BuildLanguageData() const;
  // Just the number of rules goes into the view data; the texts follow one at a time through
  // GetRule.
  ContestBattleRuleViewData BuildViewData() const { return {rules_->Count()}; }
  // The index reaches the table as given, so callers stay within the count that BuildViewData
  // reports.
  std::string GetRule(int index) const { return rules_->GetRule(index); }

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<LocalizationCountryEventRuleTable> rules_;
};

class CountryEventRulePresenter {
 public:
  static constexpr bool kAutoBind = true;

  void OpenPanel();
  // Its rows go with it, so that the next opening builds them afresh.
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventRuleView>> countryEventRuleView_;
  Inject<CountryEventRuleBuilder> builder_;
};

// Combines the pending reward with the global board's builder, since the result panel shows a
// country's score in the same struct as that board.
class CountryEventSeasonEndResultViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventSeasonEndResultViewData Build() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<HasCountryEventPendingRewardProtocolModel> pending_;
  Inject<CountryEventGlobalRankingBoardViewDataBuilder> global_;
};

class CountryEventSeasonEndResultPresenter {
 public:
  static constexpr bool kAutoBind = true;

  // A tap on the claim button just runs this action. Claiming the reward and closing the panel are
  // up to it.
  void RegisterOnNeedClaim(Callback<> action) { view_->View().RegisterOnClaimButtonClick(std::move(action)); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventSeasonEndResultView>> view_;
  Inject<CountryEventSeasonEndResultViewDataBuilder> builder_;
  // The view's SetData takes this observer as an argument to fill its award tiles, as the views
  // hold no injected members.
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
