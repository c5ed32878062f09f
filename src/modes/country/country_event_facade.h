// The country event as the lobby meets it: its button beside the hero, and behind it the event's screens, opened on
// fresh data and reopened whenever the season turns (its start, its end, its results being final, a country joined).
#pragma once

#include <string>
#include <vector>

#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/contest/widgets/contest_panels.h"
#include "modes/country/country_event_views.h"
#include "modes/country/model/country_event_steps.h"
#include "rewards/claim_reward_performance_observer.h"

namespace zandrel {

class AccountInfo;
class CoolingStoreObserver;
class CommonAwardObserver;
class DialogObserver;
class GameDateTimeRegulator;
class GetLobbyHeroProtocolModel;
class HeroSkinParser;
class Kernel;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class PlayerIdentityFacade;
class PokerRankClassParser;
class TimeUnitParser;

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
  void RegisterOnNeedOpenRule(Callback<> action) { View_().RegisterOnShowInfoButtonClick(std::move(action)); }
  void OpenPanel();
  void ClosePanel();
  // Shown only while a reward waits.
  void RefreshHasRewardButton() { View_().SetHasPendingRewardButton(pending_->HasPendingReward()); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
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
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedClose(Callback<> action) { View_().RegisterOnCloseButtonClick(std::move(action)); }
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

// The part of a row that both boards share, and the player's own record.
class CountryEventCommonRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventPlayerRankInfo BuildSelfRankInfo(int selfRank) const;
  CountryEventRankingBoardContentViewData BuildCommonContentViewData(const CountryEventPlayerRankInfo& rankInfo) const;
  std::string RefreshDataTime() const;

 private:
  Inject<AccountInfo> account_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<LocalizationTextDefineModel> texts_;
};

class CountryEventGlobalRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventGlobalRankingBoardViewData BuildViewData() const;
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(int index) const {
    return BuildContentViewData(ranking_->GetNationalTopPlayer(index));
  }
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(const CountryEventPlayerRankInfo& rankInfo) const;
  // Ranked, equal ranks in the answer's order.
  std::vector<CountryEventGlobalRankingBoardCountryScoreViewData> BuildCountryScores(
      std::vector<CountryEventCountryPoint> points) const;
  CountryEventGlobalRankingBoardCountryScoreViewData BuildCountryScore(const CountryEventCountryPoint& point) const;
  std::string GetFriendCode(int index) const { return ranking_->GetNationalTopPlayer(index).PlayerTag; }

 private:
  Inject<CountryEventCommonRankingBoardViewDataBuilder> common_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<CountryEventIconTable> icons_;
  Inject<LocalizationTextDefineModel> texts_;
};

class CountryEventCountryRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventCountryRankingBoardViewData BuildViewData() const;
  CountryEventCountryRankingBoardContentViewData BuildContentViewData(int index) const {
    return BuildContentViewData(ranking_->GetDomesticTopPlayer(index));
  }
  // The player's own entry always wears the lobby hero's head.
  CountryEventCountryRankingBoardContentViewData BuildContentViewData(CountryEventPlayerRankInfo rankInfo) const;
  std::string GetFriendCode(int index) const { return ranking_->GetDomesticTopPlayer(index).PlayerTag; }

 private:
  Inject<CountryEventCommonRankingBoardViewDataBuilder> common_;
  Inject<GetCountryEventRankingResultProtocolModel> ranking_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<AccountInfo> account_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<HeroSkinParser> skins_;
  Inject<LocalizationTextDefineModel> texts_;
};

class CountryEventAccumulatedRewardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventAccumulatedRewardViewData BuildViewData() const;
  CountryEventAccumulatedRewardContentViewData BuildContentViewData(int index) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GetCountryEventDefineProtocolModel> define_;
};

// The boards panel: the four countries' board, the own country's and the accumulated rewards.
class CountryEventRankingBoardsPresenter {
 public:
  static constexpr bool kAutoBind = true;
  enum Page { Global, Country, Accumulated };

  void RegisterOnNeedClose(Callback<> action) { View_().RegisterOnCloseButtonClick(std::move(action)); }
  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }
  void OpenPanel();
  void ClosePanel();
  void SwitchPage(int index);

 private:
  CountryEventRankingBoardsView& View_() { return view_->View(); }

  Inject<IAssetKeyViewFactory<CountryEventRankingBoardsView>> view_;
  Inject<CountryEventGlobalRankingBoardViewDataBuilder> global_;
  Inject<CountryEventCountryRankingBoardViewDataBuilder> country_;
  Inject<CountryEventAccumulatedRewardViewDataBuilder> accumulated_;
  Inject<AccountInfo> account_;
  Inject<LocalizationTextDefineModel> texts_;
  Callback<const std::string&> onNeedOpenPlayerIdentity_;
};

class CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventPrevSeasonGlobalRankingBoardViewData BuildViewData() const;
  CountryEventGlobalRankingBoardContentViewData BuildContentViewData(int index) const {
    return global_->BuildContentViewData(define_->GetLastSeasonPlayerRankingResult(index));
  }
  std::string GetFriendCode(int index) const { return define_->GetLastSeasonPlayerRankingResult(index).PlayerTag; }

 private:
  Inject<CountryEventGlobalRankingBoardViewDataBuilder> global_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<AccountInfo> account_;
  Inject<GetLobbyHeroProtocolModel> lobbyHero_;
  Inject<LocalizationTextDefineModel> texts_;
};

class CountryEventPrevSeasonGlobalRankingBoardPresenter {
 public:
  static constexpr bool kAutoBind = true;

  void RegisterOnNeedOpenPlayerIdentity(Callback<const std::string&> action) {
    onNeedOpenPlayerIdentity_ = std::move(action);
  }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventPrevSeasonGlobalRankingBoardView>> view_;
  Inject<CountryEventPrevSeasonGlobalRankingBoardViewDataBuilder> builder_;
  Inject<AccountInfo> account_;
  Callback<const std::string&> onNeedOpenPlayerIdentity_;
};

class CountryEventRankingRewardListViewDataBuilder {
 public:
  static constexpr bool kAutoBind = true;

  CountryEventRankingRewardListViewData Build() const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<RankingRewardListContentParser> parser_;
};

class CountryEventRankingRewardListPresenter {
 public:
  static constexpr bool kAutoBind = true;

  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventRankingRewardListView>> view_;
  Inject<CountryEventRankingRewardListViewDataBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
};

// The contest's rule view with the country event's rules.
class CountryEventRuleView : public ContestBattleRuleView {};

class CountryEventRuleBuilder {
 public:
  static constexpr bool kAutoBind = true;

  ContestBattleRuleLanguageData BuildLanguageData() const;
  ContestBattleRuleViewData BuildViewData() const { return {rules_->Count()}; }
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

  void RegisterOnNeedClaim(Callback<> action) { view_->View().RegisterOnClaimButtonClick(std::move(action)); }
  void OpenPanel();
  void ClosePanel();

 private:
  Inject<IAssetKeyViewFactory<CountryEventSeasonEndResultView>> view_;
  Inject<CountryEventSeasonEndResultViewDataBuilder> builder_;
  Inject<CommonAwardObserver> awards_;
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

class CountryEventFacade {
 public:
  static constexpr bool kAutoBind = true;
  // A define that comes already past its results' end is asked for again no sooner than the closed check, and no more
  // than this many times running.
  static constexpr int kMostExpiredReloads = 3;

  void SetUp();
  void RegisterOnNeedOpenPlayerIdentity(const Callback<const std::string&>& action);
  // The first lobby entry's: the button, and a fresh count of reloads.
  void RefreshLobbyButton();
  void OnUpdate(float deltaTime);
  bool IsOpening() const { return isOpening_; }

 private:
  void RefreshLobbyButton_();
  void RefreshData_(Callback<> onEnd);
  void OnRefreshLobbyButtonEnd_();
  void RefreshLobbyButtonDirectly_();
  void StartScheduler_();
  void LoadUI_();
  void OnUILoaded_();
  void SelectOpenPanel_();
  void Open_();
  void OpenBanner_();
  void OpenStore_();
  void OpenPrevSeasonRankingBoard_() { prevSeason_->OpenPanel(); }
  void OpenRankingReward_() { rewardList_->OpenPanel(); }
  void OpenRule_() { rule_->OpenPanel(); }
  void OpenPendingRewardPanel_();
  void OpenMainPanel_();
  void Close_();
  void CloseScreens_();
  void Refresh_();
  void OnSeasonStart_() { RefreshLobbyButton_(); }
  void OnSeasonEnd_() { Refresh_(); }
  void OnCalculateResultEnd_();
  void ReloadExpired_();

  Inject<CountryEventUILoader> loader_;
  Inject<CountryEventScheduler> scheduler_;
  Inject<CountryEventDataRefresher> refresher_;
  Inject<LobbyCountryEventButtonPresenter> lobbyButton_;
  Inject<CountryEventBannerPresenter> banner_;
  Inject<CountryEventRankingBoardsPresenter> boards_;
  Inject<CountryEventPrevSeasonGlobalRankingBoardPresenter> prevSeason_;
  Inject<CountryEventRankingRewardListPresenter> rewardList_;
  Inject<ContestBattleCalculatingResultPresenter> calculating_;
  Inject<CountryEventRulePresenter> rule_;
  Inject<CountryEventRegisterHandler> register_;
  Inject<CountryEventSeasonEndResultHandler> seasonEnd_;
  Inject<CountryCalculateResultEndHandler> calculateResultEnd_;
  Inject<GetCountryEventRankingResultQueueCommand> getRanking_;
  Inject<CoolingStoreObserver> store_;
  Inject<GetCountryEventDefineProtocolModel> define_;
  Inject<GetCountryEventStateProtocolModel> state_;
  Inject<GameDateTimeRegulator> clock_;
  EventInvoker eventInvoker_;
  bool isOpening_ = false;
  int expiredReloads_ = 0;
};

class CountryEventSetter {
 public:
  static constexpr bool kAutoBind = true;

  void SetUp();
  void OnUpdate(float deltaTime) { countryEventFacade_->OnUpdate(deltaTime); }

 private:
  Inject<CountryEventFacade> countryEventFacade_;
  Inject<PlayerIdentityFacade> playerIdentityFacade_;
};

// Binds the lobby button and the event's views, which lie on the event's canvas in this order.
void CountryEventModule(Kernel& kernel);

}  // namespace zandrel
