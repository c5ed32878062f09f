// The banner over the country event's screens: the season's criterion and time left, and the ways to the store,
// the waiting reward, last season's board, the ranking rewards and the rules.
#pragma once

#include <string>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/country/banner/banner_view.h"
#include "modes/country/country_event_icons.h"
#include "modes/country/model/country_event.h"

namespace zandrel {

class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class PokerRankClassParser;
class TimeUnitParser;

class CountryEventBannerPresenter {
 public:
  static constexpr bool kAutoBind = true;
  // Delay handed to the invoker between two writes of the time left.
  static constexpr float kTickSeconds = 1;

  // The callbacks go straight to the view's buttons and none is kept here, so registering reaches
  // for the view even before OpenPanel.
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
  void RegisterOnNeedOpenRule(Callback<> action) { View_().RegisterOnShowInfoButtonClick(std::move(action)); }
  // Reads the season and the player's state anew on each call, so what changed since the last
  // opening appears on the next.
  void OpenPanel();
  void ClosePanel();
  // Shown only while a reward waits.
  void RefreshHasRewardButton() { View_().SetHasPendingRewardButton(pending_->HasPendingReward()); }
  // Drives the countdown: without these calls the time left stays as OpenPanel wrote it.
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  CountryEventBannerView& View_() { return view_->View(); }
  // The text is keyed by the rank type; a poker-class season also gets its class's name put into
  // it.
  std::string GetEventName_() const;
  // Writes the time left and books its own next run, so one call starts a chain that ClosePanel
  // ends.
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
  // Holds the booked countdown run, which points back at this presenter; as a member it goes away
  // with it.
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
