/*
 * Joins the quest panel's handlers, so that a server answer or a timer leads to a rebuild of the
 * part it changed. SetUp stores callbacks without needing the view; the first load then hands the
 * view to the handlers. Rebuilds asked for by answers and timers pass through WhileShown_, and a
 * hidden panel gets its content from SetupContent at the next OpenPanel. OnUpdate drives both the
 * countdowns and the counting of chest points.
 */
#include "rewards/quests/quest_facade.h"

#include "app/lifecycle/alert_facade.h"
#include "app/model/game_clock.h"
#include "framework/localization/localization.h"
#include "rewards/model/quests.h"
#include "rewards/quests/quest_content.h"
#include "rewards/quests/quest_handlers.h"
#include "rewards/quests/quest_views.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

QuestFacade::QuestFacade() = default;

void QuestFacade::CancelAllTimer() { timers_->CancelAllTimerWhenClose(); }

void QuestFacade::SetUp() {
  actions_->RegisterOnUpdateDailyChestAwardView({this, &QuestFacade::RebuildDailyChest_});
  actions_->RegisterOnUpdateMainChestAwardView([this] { WhileShown_([this] { builder_->RebuildMainChest(); }); });
  actions_->RegisterOnUpdateQuestTaskView([this] { WhileShown_([this] { builder_->RebuildQuestTask(); }); });
  actions_->RegisterOnRefreshSingleTask(
      [this](int index) { WhileShown_([this, index] { builder_->UpdateSingleTaskOnRefresh_(index); }); });
  actions_->RegisterOnUpdateQuestTaskAfterClaimed(
      [this](int index) { WhileShown_([this, index] { builder_->UpdateClaimedQuestTask(index); }); });
  actions_->RegisterOnFlyingChestPointAnim([this](int points) { points_->UpdateChestPoint(points); });
  actions_->RegisterOnUpdateMainChestAfterChestPerformance_([this] {
    WhileShown_([this] {
      builder_->RebuildMainChest();
      builder_->RebuildQuestTask();
    });
  });
  timers_->RegisterOnUpdateAllDailyGiftView({this, &QuestFacade::RebuildDailyChest_});
  timers_->RegisterOnSwitchDailyQuestAwardStateOnTimerUp_(
      [this] { WhileShown_([this] { builder_->OnTimersUpSwitchDailyAwardState(); }); });
}

void QuestFacade::OpenPanel() {
  view_->Load([this] {
    OnViewLoaded_();
    builder_->SetupContent();
  });
}

void QuestFacade::OnViewLoaded_() {
  // The exchange sets the flag at the first load, so opening the panel again doesn't register on
  // the view twice.
  if (std::exchange(isViewWired_, true)) return;
  QuestView& view = view_->View();
  actions_->SetUp(view);
  timers_->SetUp(view);
  view.RegisterOnHidePlayerInfoBar_([this] { onHidePlayerInfoBar_(); });
  view.RegisterOnShowPlayerInfoBar_([this] { onShowPlayerInfoBar_(); });
}

void QuestFacade::SetTimer() {
  timers_->SetRefreshTimerDailyGiftView();
  timers_->QuestTaskTimeDecreased_();
}

void QuestFacade::OnUpdate(float deltaTime) {
  timers_->OnUpdate(deltaTime);
  points_->OnUpdate(deltaTime);
}

void QuestFacade::RebuildDailyChest_() {
  WhileShown_([this] {
    builder_->RebuildDailyQuest();
    // The timer that leads here has dropped its pending steps, so the wait is armed again; this
    // does nothing unless all gifts still count as claimed.
    timers_->SetRefreshTimerDailyGiftView();
  });
}

void QuestFacade::ShowAsRead() {
  WhileShown_([this] { builder_->SetupContent(); });
  onQuestsFetched_();
}

void QuestFacade::WhileShown_(Callback<> rebuild) {
  // Tested when the callback runs, not when it is registered, so a panel closed while an answer
  // was on its way isn't rebuilt.
  if (view_->IsViewActive()) rebuild();
}

// Yesterday's quests must not stay: a press names its quest by slot, and the slots now hold today's.
void QuestFacade::OnStartNewDayEvent() {
  if (!view_->IsViewActive()) {
    // A hidden panel needs no dialog: the fetch goes out at once, and its end only tells the
    // listener.
    getQuests_->RegisterOnEndOfExecuted([this] { onQuestsFetched_(); });
    return getQuests_->Execute();
  }
  dialogs_->ShowSimpleDialog({.UseMsgKey = true,
                              .Content = "MissionRefreshQuest",
                              .OnClickConfirm = {this, &QuestFacade::GetNewDayQuestData_}});
}

void QuestFacade::GetNewDayQuestData_() {
  getQuests_->RegisterOnEndOfExecuted({this, &QuestFacade::OpenPanel});
  getQuests_->Execute();
}

void QuestFacade::StartOnPauseProcess() {
  // Negative or 0 once the gift is open, and then no notice is scheduled. An opening 90 seconds
  // ahead of server time gives a notice in 90 seconds.
  const int seconds = (parser_->GetDailyGiftNextOpenDate() - clock_->GetAccuracyServerTime()).WholeSeconds();
  if (seconds > 0) alerts_->LaunchAlert(seconds, texts_->GetTextByKey("MobileNotificationGift"));
}

}  // namespace zandrel
