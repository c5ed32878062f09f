// The country event's single steps: joining a country, the season's result and its claim, a season's files once its
// results are final, and the loading of every view.
#pragma once

#include <string>

#include "app/claim_reward_performance_observer.h"
#include "framework/view/view_factory.h"
#include "modes/contest/widgets/claim_reward_panel.h"
#include "modes/country/banner/banner_presenter.h"
#include "modes/country/model/country_event_steps.h"
#include "modes/country/register/register_presenter.h"
#include "modes/country/season_end/season_end_presenter.h"

namespace zandrel {

class CountryEventPrevSeasonGlobalRankingBoardView;
class CountryEventRankingBoardsView;
class CountryEventRankingRewardListView;
class CountryEventRuleView;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;

// The choice of a country, each confirmed first. A country other than a random one is sent only while the free choice
// lasts at the moment of the confirmation.
class CountryEventRegisterHandler {
 public:
  static constexpr bool kAutoBind = true;

  void Open();
  void Close() { panel_->ClosePanel(); }
  void RegisterOnRegistered(Callback<> action) { onRegisteredEvent_ = std::move(action); }
  void RegisterOnNeedClose(Callback<> action) { panel_->RegisterOnNeedClose(std::move(action)); }
  void OnUpdate(float deltaTime) { panel_->OnUpdate(deltaTime); }
  // An unknown country is a warning, and has no message.
  static std::string GetDoubleCheckSelectCountryMsgKey(CountryEventCountryID country);

 private:
  void OnNeedSelectCountry_(int index);
  void Send_(CountryEventCountryID country);
  void OnAnswer_(const SelectCountryResultPackage& answer);

  Inject<CountryEventRegisterPanelPresenter> panel_;
  Inject<SelectCountryCommand> selectCountry_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Callback<> onRegisteredEvent_;
};

// The season's result, once a season while its reward waits; and the claim of that reward.
class CountryEventSeasonEndResultHandler {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnNeedRefreshRedDot(Callback<> action) { onNeedRefreshRedDot_ = std::move(action); }
  void CheckHasSeasonEndReward();
  void OpenPendingRewardPanel();
  void CloseCountryEventSeasonEndResultPanel() { result_->ClosePanel(); }

 private:
  void Claim_();
  void OnClaimAnswer_(const ClaimCountryEventPendingRewardResultPackage& answer);

  Inject<CountryEventBannerPresenter> banner_;
  Inject<CountryEventSeasonEndResultPresenter> result_;
  Inject<ContestBattleClaimSeasonRewardPresenter> seasonReward_;
  Inject<HasCountryEventPendingRewardProtocolModel> pending_;
  Inject<ClaimCountryEventPendingRewardCommand> claim_;
  Inject<HasCountryEventPendingRewardQueueCommand> getPendingReward_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<SeenCountryEventSeasonEndTxtModel> seen_;
  Callback<> onNeedRefreshRedDot_;
};

// When a season's results are final, its files go, so that the next season's define and rankings are asked for.
class CountryCalculateResultEndHandler {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnNeedRefresh(Callback<> action) { onNeedRefresh_ = std::move(action); }
  void OnCalculateResultEnd();

 private:
  Inject<GetCountryEventDefineQueueCommand> define_;
  Inject<GetCountryEventRankingResultQueueCommand> ranking_;
  Inject<GetPlayerLastSeasonRankingResultQueueCommand> lastSeason_;
  Callback<> onNeedRefresh_;
};

// Loads every view of the event, hidden, before its screens open.
class CountryEventUILoader {
 public:
  static constexpr bool kAutoBind = true;

  void Load(Callback<> onLoadedEvent);

 private:
  Inject<IAssetKeyViewFactory<CountryEventBannerView>> banner_;
  Inject<IAssetKeyViewFactory<CountryEventRegisterPanelView>> register_;
  Inject<IAssetKeyViewFactory<CountryEventRankingBoardsView>> boards_;
  Inject<IAssetKeyViewFactory<CountryEventPrevSeasonGlobalRankingBoardView>> prevSeason_;
  Inject<IAssetKeyViewFactory<CountryEventRankingRewardListView>> rewards_;
  Inject<IAssetKeyViewFactory<CountryEventSeasonEndResultView>> seasonEnd_;
  Inject<IAssetKeyViewFactory<CountryEventRuleView>> rule_;
};

}  // namespace zandrel
