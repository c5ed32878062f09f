// The country event as the lobby meets it: its button beside the hero, and behind it the event's screens, opened on
// fresh data and reopened whenever the season turns (its start, its end, its results being final, a country joined).
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "net/cooldown.h"

namespace zandrel {

class ContestBattleCalculatingResultPresenter;
class CoolingStoreObserver;
class CountryCalculateResultEndHandler;
class CountryEventBannerPresenter;
class CountryEventDataRefresher;
class CountryEventPrevSeasonGlobalRankingBoardPresenter;
class CountryEventRankingBoardsPresenter;
class CountryEventRankingRewardListPresenter;
class CountryEventRegisterHandler;
class CountryEventRulePresenter;
class CountryEventScheduler;
class CountryEventSeasonEndResultHandler;
class CountryEventUILoader;
class GameDateTimeRegulator;
class GetCountryEventDefineProtocolModel;
class GetCountryEventRankingResultQueueCommand;
class GetCountryEventStateProtocolModel;
class LobbyCountryEventButtonPresenter;

class CountryEventFacade {
 public:
  static constexpr bool kAutoBind = true;

  // Built where its screens' classes are known.
  CountryEventFacade();

  void SetUp();
  void RegisterOnNeedOpenPlayerIdentity(const Callback<const std::string&>& action);
  // The first lobby entry's: the button, and a fresh count of reloads.
  void RefreshLobbyButton();
  void OnUpdate(float deltaTime);
  bool IsOpening() const { return isOpening_; }
  // After a choice of country or a claim whose answer went unheard: the event is read again, and its screens and the
  // lobby's button show what the server holds.
  void ShowAsRead();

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
  void OpenPrevSeasonRankingBoard_();
  void OpenRankingReward_();
  void OpenRule_();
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
  StaleAnswerCooldown expiredDefine_;
  bool isOpening_ = false;
};

}  // namespace zandrel
