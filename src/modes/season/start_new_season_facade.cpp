/*
 * Compares the season name of the server's last answer with the one last announced, and announces
 * the season when they differ. A manual check or the lobby page opens the dialog, while the timed
 * check runs a registered action instead. The dialog calls back through what SetUp gave it:
 * notifications of ended seasons are fetched first, then, if there are any, the ranking record,
 * and then it is shown.
 */
#include "modes/season/start_new_season_facade.h"

#include "app/model/game_clock.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/strings.h"
#include "ui/dialogs/new_season_dialog.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

constexpr float kHourCheckSeconds = 5;
constexpr float kPageGlideSeconds = 0.5f;
constexpr int kTooCloseToAlertSeconds = 1800;
constexpr int kLastDaySeconds = 86400;
constexpr int kUnknownSeason = -1;

// Gives the highest id: 7, 9 and 8 give 9. One notification whose second message is missing or no
// number makes the whole result -1, whatever the others hold.
int LatestSeasonIdOf(const std::vector<NotifyData>& notifies) {
  int latest = kUnknownSeason;
  for (const NotifyData& notify : notifies) {
    const auto seasonId = notify.Messages.size() > 1 ? TryParseInt(notify.Messages[1]) : std::nullopt;
    if (!seasonId) {
      Log(LogLevelEnum::Fatal, "No season in the notification " + Join(notify.Messages, "-"));
      return kUnknownSeason;
    }
    latest = std::max(latest, *seasonId);
  }
  return latest;
}

}  // namespace

void StartNewSeasonFacade::SetUp() {
  pages_->AddRegisterOnSwitchPage(
      [this] {
        // Before the scene's first answer there is no season to announce.
        if (season_->GetSeasonName().empty() || !IsNewSeason_()) return;
        eventInvoker_.Invoke(this, &StartNewSeasonFacade::OpenDialog_, kPageGlideSeconds);
      },
      ScrollScreenSlotType::Lobby);

  dialog_->SetSource({.GetSeasonName = [this] { return season_->GetSeasonName(); },
                      .GetSeasonSubName = [this] { return season_->GetSeasonSubName(); },
                      .SetCurrentSeason = [this](const std::string& name) { announced_.SetCurrentSeason(name); },
                      .GetRankingRecord =
                          [this] {
                            const GetArenaRankingRecordResultPackage& record = ranking_->GetPackage();
                            return SeasonRankingRecord{record.Elite, record.Novice, record.Area, record.LastTrophies};
                          }});
  dialog_->RegisterRefreshRankingPanel([this] {
    getNotifications_->RegisterOnEndOfExecuted({this, &StartNewSeasonFacade::ShowDialogWithRanking_});
    getNotifications_->Execute();
  });
}

void StartNewSeasonFacade::StartManualCheckingFlow(Callback<> onEnd) {
  RequestSeason_([this, onEnd] {
    if (!IsNewSeason_()) return onEnd();
    // `onEnd` is passed to the season pass update instead of being called here, so the caller's
    // flow waits for the player to leave the dialog.
    dialog_->RegisterOnClickExitEvent([this, onEnd] { seasonPass_->UpdateSeasonPassDefine(onEnd); });
    dialog_->OpenPanel();
  });
}

void StartNewSeasonFacade::StartEveryHourChecking() {
  // Set before the first check so that starting does not itself count as a new hour: started at
  // 14:20, the first hourly request comes just after 15:00.
  lastTimeCheckHour_ = clock_->GetAccuracyServerTime().Hour();
  CheckIsNewHour_();
}

void StartNewSeasonFacade::StartNewSeasonAfterCheckStayInLobby() {
  if (pages_->IsAtPage(ScrollScreenSlotType::Lobby)) OpenDialog_();
}

void StartNewSeasonFacade::OnFocusGameEvent() {
  if (GetSeasonRemainSeconds_() < 0) RequestSeason_({});
}

void StartNewSeasonFacade::StartOnPauseProcess() {
  const int seconds = GetSeasonRemainSeconds_();
  if (seconds >= kTooCloseToAlertSeconds) alerts_->LaunchAlert(seconds, texts_->GetTextByKey("AlertNewSeasonContent"));
  // The last day's reminder needs 88200 seconds left. With 90000 both are planned, for 90000 and
  // 3600 seconds; with 88000 only the end's, as 1600 would be under the minimum of 1800.
  if (seconds >= kLastDaySeconds + kTooCloseToAlertSeconds) {
    alerts_->LaunchAlert(seconds - kLastDaySeconds, texts_->GetTextByKey("AlertSeasonAlmostEndContent"));
  }
}

int StartNewSeasonFacade::GetSeasonRemainSeconds_() const {
  return ToInt((season_->GetEndTime() - clock_->GetAccuracyServerTime()).TotalSeconds());
}

// Each check keeps its own continuation, so that two which overlap both end.
void StartNewSeasonFacade::RequestSeason_(Callback<> next) {
  getSeason_->Send({}, [this, next](const GetSeasonInfoResultPackage& answer) {
    season_->SetPackage(answer);
    next();
  });
}

// A season that the server still gives as ended, as while its clock lags the game's, is asked for again once a minute
// rather than at the next hour, so that the new one is announced, and its season pass shown, soon after its start.
void StartNewSeasonFacade::CheckIsNewHour_() {
  // Scheduled again before any return, so the checks go on whether or not this one asks the
  // server.
  eventInvoker_.Invoke(this, &StartNewSeasonFacade::CheckIsNewHour_, kHourCheckSeconds);
  const int hour = clock_->GetAccuracyServerTime().Hour();
  const bool isNewHour = std::exchange(lastTimeCheckHour_, hour) != hour;
  if (!isNewHour && !(endedSeason_.IsStale() && endedSeason_.MayAskAgain())) return;
  if (isNewHour) LogInfo("Start new hour!");
  endedSeason_.Record(true);  // Until it is answered.
  RequestSeason_([this] {
    endedSeason_.Record(GetSeasonRemainSeconds_() < 0);
    if (IsNewSeason_()) onStartNewSeasonByTimer_();
  });
}

void StartNewSeasonFacade::OpenDialog_() {
  // Checked again because the call from SetUp comes half a second after its own check, and the
  // season may have been announced meanwhile.
  if (IsNewSeason_()) dialog_->OpenPanel();
}

void StartNewSeasonFacade::ShowDialogWithRanking_() {
  const std::vector<NotifyData> endedSeasons = notifications_->GetArenaEndNotifies();
  if (endedSeasons.empty()) {
    dialog_->HideRankingPanel();
    return dialog_->Show();
  }
  // `endedSeasons` is a copy, so dismissing the notifications cannot change the list that the
  // season id is taken from below.
  dismissNotifications_->Send(EpochsOf(endedSeasons));
  getRanking_->RegisterOnEndOfExecuted([this] {
    dialog_->RefreshRankingPanel();
    dialog_->Show();
  });
  getRanking_->Send({.SeasonID = LatestSeasonIdOf(endedSeasons)});
}

}  // namespace zandrel
