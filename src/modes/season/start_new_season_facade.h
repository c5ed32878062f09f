// Notices that a new arena season has begun (the server's season is not the one last announced) and announces it.
#pragma once

#include "app/lifecycle/alert_facade.h"
#include "app/model/notifications.h"
#include "app/model/season_info.h"
#include "framework/time/event_invoker.h"
#include "modes/season/model/season_steps.h"
#include "net/cooldown.h"
#include "rewards/season_pass/season_pass_observer.h"

namespace zandrel {

class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class ScrollingScreenPresenter;
class StartNewSeasonDialogPresenter;

class StartNewSeasonFacade {
 public:
  void SetUp();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  // Asks the server now. `onEnd` runs when there is nothing to announce, or once the dialog is closed.
  void StartManualCheckingFlow(Callback<> onEnd);
  // Asks the server whenever the clock's hour changes, and runs the registered action for a new season.
  void StartEveryHourChecking();
  void StopEveryHourChecking() { eventInvoker_.CancelInvoke({this, &StartNewSeasonFacade::CheckIsNewHour_}); }
  void RegisterOnStartNewSeasonByTimerEvent(Callback<> action) { onStartNewSeasonByTimer_ = std::move(action); }
  // On another page the dialog waits for the player's return to the lobby page.
  void StartNewSeasonAfterCheckStayInLobby();

  void OnFocusGameEvent();
  // Plans the reminders of the season's last day and of its end.
  void StartOnPauseProcess();

 private:
  bool IsNewSeason_() const { return announced_.GetCurrentSeason() != season_->GetSeasonName(); }
  int GetSeasonRemainSeconds_() const;
  void RequestSeason_(Callback<> next);
  void CheckIsNewHour_();
  void OpenDialog_();
  void ShowDialogWithRanking_();

  Inject<GetSeasonInfoCommand> getSeason_;
  Inject<GetSeasonInfoProtocolModel> season_;
  Inject<GetNotificationQueueCommand> getNotifications_;
  Inject<DismissNotificationQueueCommand> dismissNotifications_;
  Inject<NotifyModel> notifications_;
  Inject<GetArenaRankingRecordQueueCommand> getRanking_;
  Inject<GetArenaRankingRecordProtocolModel> ranking_;
  Inject<StartNewSeasonDialogPresenter> dialog_;
  // The new season's road is fetched once its dialog is closed.
  Inject<SeasonPassObserver> seasonPass_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<ApplicationAlertPresenter> alerts_;
  Inject<LocalizationTextDefineModel> texts_;
  NewSeasonDialogTxtModel announced_;
  EventInvoker eventInvoker_;
  Callback<> onStartNewSeasonByTimer_;
  int lastTimeCheckHour_ = 0;
  StaleAnswerCooldown endedSeason_;  // Of the hourly check's answers.
};

}  // namespace zandrel
