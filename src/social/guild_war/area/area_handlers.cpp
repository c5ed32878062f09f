#include "social/guild_war/area/area_handlers.h"
#include "social/guild_war/area/area_map_presenter.h"
#include "social/guild_war/area/area_map_views.h"
#include "social/guild_war/model/war_define_steps.h"

#include <algorithm>

#include "app/model/notifications.h"
#include "app/widgets/loading_page.h"
#include "decks/model/cooling_decks.h"
#include "framework/audio/game_audio.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/war.h"
#include "social/guild_war/boards/ranking_facade.h"
#include "ui/dialogs/common_dialogs.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

void GuildWarDefineHandler::GetDefine() {
  if (needDefine_->CheckNeedReloadDefine()) {
    LogWarn("Reload GuildWar Define");
    strongholdModel_->SetNeedReload();
    monsterModel_->SetNeedReload();
    areaMsgModel_->SetNeedReload();
    strongholdMsgModel_->SetNeedReload();
    ruleModel_->SetNeedReload();
    maxDamageModel_->SetNeedReload();
    seenAnims_->ClearInfo();
  }
  loadingPage_->Show();
  RunStep_(0);
}

void GuildWarDefineHandler::RunStep_(size_t index) {
  BasePersistentQueueCommand* const steps[] = {&*strongholds_,    &*monsters_, &*areaMsgs_,
                                               &*strongholdMsgs_, &*rules_,    &*maxDamages_};
  if (index == std::size(steps)) {
    loadingPage_->Hide();
    onGetDefineOver_();
    needDefine_->SetAlreadyReloadDefine();
    return;
  }
  steps[index]->RegisterOnEndOfExecuted([this, index] { RunStep_(index + 1); });
  steps[index]->ExecuteWithTryLoadFileFirst();
}

void GuildWarStateHandler::GetWarStateWithCheckResult() {
  getState_->Execute([this](int result) { CheckResult_(result); });
}

void GuildWarStateHandler::OnlyGetGuildWarState() { getState_->Execute(); }

void GuildWarStateHandler::CheckResult_(int result) {
  eventInvoker_.CancelAllInvoke();
  if (result != CallResult::kSuccess) return Refuse_();
  const bool isExpired = builder_->CheckTimeIsExpired(map_->GetCurrentNeedCheckExpiredTime());
  if (isExpired) {
    // The server has not moved on yet: ask again in a moment, a few times, rather than at once and for ever.
    if (++expiredRetries_ > kMaxExpiredRetries) return Refuse_();
    return eventInvoker_.Invoke([this] { onNeedReloadDefine_(); }, kExpiredRetrySeconds);
  }
  expiredRetries_ = 0;
  if (needDefine_->CheckNeedReloadDefine()) return onNeedReloadDefine_();
  onGetWarStateSuccess_();
}

void GuildWarStateHandler::Refuse_() {
  // The opening ends here: the next one gets its own retries.
  expiredRetries_ = 0;
  popUp_->PopUpMessageWithKey("WarStateGuildNotExist");
  onGetWarStateFailed_();
}

void GuildWarAreaRankingRewardHandler::OpenPanel() {
  getAwards_->Execute([this] { presenter_->OpenPanel(); });
}

void GuildWarAreaHandler::SetUp() {
  seasonResult_->SetUp();
  seasonResult_->RegisterOnCloseAction([this] { CheckOpeningCue_(); });
}

void GuildWarAreaHandler::RequestSeason(bool isCurrentSeason) {
  shownWarInfo_ = map_->GetWarInfo();
  if (isCurrentSeason) {
    currentArea_->Execute([this](int result) {
      groupRanking_->Execute([this, result] { CheckResult_(result, shownWarInfo_.CurrentAreaID, true); });
    });
  } else {
    lastArea_->Execute([this](int result) {
      lastGroupRanking_->Execute([this, result] { CheckResult_(result, shownWarInfo_.LastAreaID, false); });
    });
  }
}

void GuildWarAreaHandler::CheckResult_(int result, int areaId, bool isOpenFromCurrentSeason) {
  if (result != CallResult::kSuccess) {
    dialogs_->ShowPopMsgDialog(
        {.UseMsgKey = true,
         .Content = result == GuildWarStateResult::kNotInGuild ? "GuildYouNotInTheGuild" : "WarStateGuildNotExist"});
    return onOpenFailed_();
  }
  CheckSeasonResult_(isOpenFromCurrentSeason);
  CheckAreaCleared_(isOpenFromCurrentSeason);
  OpenPanelDirectly_(areaId, isOpenFromCurrentSeason);
}

void GuildWarAreaHandler::CheckSeasonResult_(bool isOpenFromCurrentSeason) {
  getNotifications_->RegisterOnEndOfExecuted([this, isOpenFromCurrentSeason] {
    const std::vector<NotifyData> ends = notifications_->GetGuildSeasonEndNotifies();
    if (ends.empty()) return CheckOpeningCue_();
    dismissNotifications_->Send(EpochsOf(ends));
    const int target = map_->GetWarInfo().SeasonID - (isOpenFromCurrentSeason ? 1 : 0);
    const bool namesTarget = std::ranges::any_of(ends, [target](const NotifyData& notify) {
      return notify.Messages.size() > 1 && notify.Messages[1] == std::to_string(target);
    });
    if (!namesTarget) return CheckOpeningCue_();
    if (!isOpenFromCurrentSeason) return seasonResult_->Open();
    lastGroupRanking_->Execute([this] { seasonResult_->Open(); });
  });
  getNotifications_->Execute();
}

void GuildWarAreaHandler::CheckOpeningCue_() {
  const GuildWarInfo& war = map_->GetWarInfo();
  if (seenOpening_->IsDifferentSeason(war.SeasonID)) seenOpening_->ClearInfo();
  const bool isRest = war.WarState == WarStateType::Rest;
  if (seenOpening_->IsEverSeenInfo(war.SeasonID, isRest)) return;
  isRest ? restCue_->OpenPanel() : battleCue_->OpenPanel();
  seenOpening_->RecordInfo(war.SeasonID, isRest);
}

void GuildWarAreaHandler::CheckAreaCleared_(bool isOpenFromCurrentSeason) {
  if (!isOpenFromCurrentSeason || !builder_->IsCurrentSeasonBattleComplete()) return;
  if (seenComplete_->IsEverSeenInfo(map_->GetWarInfo().SeasonID)) return;
  completeCue_->DelayOpenPanel();
}

void GuildWarAreaHandler::OpenPanelDirectly_(int areaId, bool isOpenFromCurrentSeason) {
  eventInvoker_.CancelAllInvoke();
  presenter_->RegisterOnTimeIsExpired([this] {
    dialogs_->ShowSimpleDialog(
        {.UseMsgKey = true, .Content = "GuildBattleAreaRefresh", .OnClickConfirm = [this] { onTimeIsExpired_(); }});
  });
  presenter_->RegisterOnCannotFindAreaView([this] {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "OnCannotFindAreaView"});
    ClosePanel();
  });
  for (GuildWarAreaView* view : presenter_->AreaViews()) {
    view->RegisterOnGoToCurrentSeasonButtonClick([this] { RequestSeason(true); });
    view->RegisterOnGoToLastSeasonButtonClick([this] { RequestSeason(false); });
  }
  presenter_->ClosePanel();
  isShowingCurrentSeason_ = isOpenFromCurrentSeason;
  // No map of the area: the opening has failed, and nothing refreshes or plays.
  if (!presenter_->OpenPanel(areaId, isOpenFromCurrentSeason)) return onOpenFailed_();
  onOpenSuccess_();
  canUpdate_ = true;
  eventInvoker_.Invoke(this, &GuildWarAreaHandler::Refresh_, kRefreshAreaTime);
}

void GuildWarAreaHandler::Refresh_() {
  if (!isShowingCurrentSeason_ || map_->GetWarInfo().WarState != WarStateType::InBattle) return;
  RequestSeason(true);
}

void GuildWarAreaHandler::ClosePanel() {
  canUpdate_ = false;
  eventInvoker_.CancelAllInvoke();
  presenter_->ClosePanel();
  restCue_->ClosePanel();
  battleCue_->ClosePanel();
}

void GuildWarAreaHandler::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  presenter_->OnUpdate(deltaTime);
  restCue_->OnUpdate(deltaTime);
  battleCue_->OnUpdate(deltaTime);
  completeCue_->OnUpdate(deltaTime);
}

}  // namespace zandrel
