/*
 * Carries out the quest panel's presses, counts chest points up and runs the countdowns. A press
 * is checked against the models, takes isWaiting_ through Begin_ and sends its command; a
 * successful answer updates the models and calls back to redraw. Task and gift claims pass their
 * points on when the award flow ends; the points then fly to the chest and the number climbs to
 * the progress that the model already holds. The countdowns re-arm themselves second by second on
 * one invoker, so a single cancel stops them together.
 */
#include "rewards/quests/quest_handlers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "app/platform/ads_facade.h"
#include "framework/audio/game_audio.h"
#include "net/protocols/common/call_result.h"
#include "rewards/quests/quest_content.h"
#include "rewards/quests/quest_views.h"
#include "rewards/widgets/flying_resources.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/dialogs/purchase_dialogs.h"

namespace zandrel {
namespace {

// The quests' countdown reaches 0 this long after their last second, once the new day has begun.
constexpr int kNewDayMarginSeconds = 2;
constexpr float kTimerStep = 1;
// The new cycle's step fires just before the opening; the rebuilds then follow until it is reached.
constexpr float kNewCycleLead = 0.1f;

// Only a swap paid in diamonds can be short of them; any other refusal, free, paid or by ad, swapped nothing and cost
// nothing.
const char* ReplaceRefusalKey(int result, bool isAd) {
  // An ad swap refused with kNotEnoughDiamonds therefore still reads MissionReplaceRefused, as the
  // player was never asked for diamonds.
  return !isAd && result == ReplaceQuestResult::kNotEnoughDiamonds ? "NotEnoughDiamond" : "MissionReplaceRefused";
}

}  // namespace

void QuestActionHandler::SetUp(QuestView& view) {
  view.RegisterOnClickRefreshQuest({this, &QuestActionHandler::RefreshQuestTask_});
  view.RegisterOnClickClaimDailyChest({this, &QuestActionHandler::ClaimDailyAwardChest_});
  view.RegisterOnClickClaimMainChest({this, &QuestActionHandler::ClaimMainChest_});
  view.RegisterOnClickClaimTask_({this, &QuestActionHandler::ClaimQuestTask_});
}

// True means that the caller now holds the mark and has to send: only an answer or an error gives
// it back, so a return between this and Send would block the later presses.
bool QuestActionHandler::Begin_() {
  if (isWaiting_) return false;
  isWaiting_ = true;
  return true;
}

// A failed call shows the connection panel; the next press may then go out.
ErrorCallback QuestActionHandler::FreeOnError_() {
  return [this](const std::exception&) { isWaiting_ = false; };
}

void QuestActionHandler::Fail_(const char* key, Callback<> then) {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key});
  // Runs as soon as the dialog has been asked for and isn't tied to its confirm button, so a
  // reload doesn't wait for the player.
  then();
}

void QuestActionHandler::ReloadQuests_() {
  getQuests_->RegisterOnEndOfExecuted([this] {
    onUpdateQuestTaskView_();
    onUpdateMainChestAwardView_();
  });
  getQuests_->Execute();
}

void QuestActionHandler::ReloadGifts_() {
  getGifts_->RegisterOnEndOfExecuted([this] { onUpdateDailyChestAwardView_(); });
  getGifts_->Execute();
}

void QuestActionHandler::PlayAward_(Callback<> onEnd) {
  // Registered before the flow starts, so that its end is heard however soon it comes.
  rewards_->RegisterOnFlowEndOnce(std::move(onEnd));
  rewards_->StartFlow(awardsInfos_);
}

void QuestActionHandler::ClaimQuestTask_(int index) {
  // The readiness check stands before Begin_, as a quest that isn't ready would otherwise take the
  // mark and never return it.
  if (!records_->IsTaskReadyToClaimed_(index) || !Begin_()) return;
  currentIndex_ = index;
  // The view counts quests by their place in the list, while the request and SetTaskToClaim go by
  // Slot. The slot is kept in the lambda so that the answer marks the quest that was sent.
  const int slot = At(records_->GetData().QuestTask, index).Slot;
  claimTask_->Send(
      {.ClaimIndex = slot},
      [this, slot](const ClaimQuestTaskResultPackage& answer) {
        isWaiting_ = false;
        if (answer.Result != CallResult::kSuccess)
          return Fail_("GetFailed", {this, &QuestActionHandler::ReloadQuests_});
        pointAdded_ = records_->GetQuestTaskPoint(currentIndex_);
        // The model gets the points at once, though the bar climbs only after the award flow;
        // StartSlowlyChangingQuestPoint_ relies on this when it counts back to find its start.
        quests_->AddChestProgress(pointAdded_);
        quests_->SetTaskToClaim(slot);
        awardsInfos_ = answer.AppliedAwards;
        onUpdateQuestTaskAfterClaimed_(currentIndex_);
        // The points are copied into the lambda: isWaiting_ is already free, so another claim may
        // overwrite pointAdded_ before this flow ends.
        PlayAward_([this, points = pointAdded_] { addChestPointEvent_(points); });
      },
      FreeOnError_());
}

void QuestActionHandler::ClaimMainChest_() {
  // A press on a chest that the model doesn't hold as ready sends no claim; it reloads the quests,
  // which redraws the chest.
  if (!parser_->MainChestIsReady()) return Fail_("GetFailed", {this, &QuestActionHandler::ReloadQuests_});
  if (!Begin_()) return;
  claimChest_->Send(
      {},
      [this](const ClaimQuestChestResultPackage& answer) {
        isWaiting_ = false;
        if (answer.Result != CallResult::kSuccess)
          return Fail_("GetFailed", {this, &QuestActionHandler::ReloadQuests_});
        pointAdded_ = 0;
        awardsInfos_ = answer.AppliedAwards;
        // The reload at the end of the flow brings the chest that follows.
        PlayAward_([this] { onUpdateMainChestAfterChestPerformance_(); });
      },
      FreeOnError_());
}

void QuestActionHandler::ClaimDailyAwardChest_(int index) {
  const bool isOpen = clock_->GetAccuracyServerTime() >= gifts_->GetNextOpenDate();
  // The pressed slot must be one past the claim index: at -1 only slot 0 passes, at 0 only slot 1.
  // A gift whose opening time is exactly now counts as open.
  if (!isOpen || index - 1 != parser_->GetCurrentDailyClaimIndex()) {
    return Fail_("GetFailed", {this, &QuestActionHandler::ReloadGifts_});
  }
  if (!Begin_()) return;
  claimGift_->Send(
      {},
      [this](const ClaimDailyGiftByOrderResultPackage& answer) {
        isWaiting_ = false;
        if (answer.Result != CallResult::kSuccess) return Fail_("GetFailed", {this, &QuestActionHandler::ReloadGifts_});
        gifts_->SetDataAfterClaimed(answer.ClaimIndex, answer.NextOpenDate);
        // After the third gift the server starts over at -1.
        const int claimed = answer.ClaimIndex < 0 ? GetDailyGiftInfoProtocolModel::kSlots - 1 : answer.ClaimIndex;
        // An answer of -1 names no slot, so the points are read from the last one, kSlots - 1.
        pointAdded_ = records_->GetDailyAwardPoint(claimed);
        quests_->AddChestProgress(pointAdded_);
        awardsInfos_ = answer.AppliedAwards;
        PlayAward_([this, points = pointAdded_] { addChestPointEvent_(points); });
        // The gifts are redrawn now, while the points wait for the end of the award flow.
        onUpdateDailyChestAwardView_();
      },
      FreeOnError_());
}

void QuestActionHandler::RefreshQuestTask_(int index) {
  // Must come before currentIndex_ is set: the answer still awaited reads currentIndex_ to find
  // its own quest.
  if (isWaiting_) return;
  currentIndex_ = index;
  if (parser_->CanRefreshTaskForFree()) {
    // The dialog drops its action on confirm and on close, so it is registered anew each time the
    // dialog is shown.
    freeRefresh_->View().RegisterOnConfirmEvent([this, index] { TryReplaceQuest_(index, false, false); });
    return freeRefresh_->View().Show();
  }
  payRefresh_->SetContentByLocalizationKey("MissionReceiveNewQuest");
  // The first callback asks for a swap without an ad; the other two ask for an ad swap, the last
  // with skipADs set.
  payRefresh_->SetOption(
      parser_->CanRefreshWithAD(), parser_->GetRefreshFee(), [this, index] { TryReplaceQuest_(index, false, false); },
      [this, index] { TryReplaceQuest_(index, true, false); }, [this, index] { TryReplaceQuest_(index, true, true); });
  payRefresh_->Show();
}

// An ad closed before its end leaves the quest as it is, and says so; one that failed to play still pays for the new
// quest.
void QuestActionHandler::TryReplaceQuest_(int index, bool isAd, bool skipADs) {
  isAD_ = isAd;
  if (!isAd) return SendReplaceProtocol_(index, false);
  ads_->PlayAdsForReward(
      skipADs, [this, index] { SendReplaceProtocol_(index, true); }, "MissionAdNotWatched");
}

void QuestActionHandler::SendReplaceProtocol_(int index, bool isAd) {
  // Empties the ad player's callbacks, so that none left there can run at the end of a later ad.
  ads_->RegisterOnPlaySuccess({});
  ads_->RegisterOnPlayFailed({});
  // The index was taken when the dialog opened. A reload may have shortened the list since then,
  // so it is checked again before At reads the slot.
  if (!HasIndex(records_->GetData().QuestTask, index) || !Begin_()) return;
  currentIndex_ = index;
  isAD_ = isAd;
  replace_->Send(
      {.IsAD = isAd, .QuestIndex = At(records_->GetData().QuestTask, index).Slot},
      [this](const ReplaceQuestResultPackage& answer) { TrySetRefreshedQuest_(answer); }, FreeOnError_());
}

void QuestActionHandler::TrySetRefreshedQuest_(const ReplaceQuestResultPackage& answer) {
  isWaiting_ = false;
  if (answer.Result != CallResult::kSuccess) return Fail_(ReplaceRefusalKey(answer.Result, isAD_));
  quests_->SetReplaceTask(answer, At(records_->GetData().QuestTask, currentIndex_).Slot);
  onRefreshSingleTaskView_(currentIndex_);
  // The quest is redrawn before either count changes. An ad swap counts at once; a free or paid
  // one counts only after the currency update has ended.
  if (isAD_) return quests_->IncreaseWatchADCount();
  updateCurrency_->RegisterOnEndOfExecuted([this] { quests_->IncreaseReplaceCount(); });
  updateCurrency_->Execute();
}

void PerformAddQuestPointHandler::UpdateChestPoint(int addedPoint) {
  if (addedPoint == 0) return;
  PerformFlyingResourceView& flights = flights_->View();
  // The number starts to climb when the points reach the chest, not when they set off.
  const float delay = flights.GetArriveTargetPassingTime(FlyingResourceType::QuestPoint);
  flights.PlayFlyingResource({.ResourceType = FlyingResourceType::QuestPoint, .FlyItemAmount = addedPoint});
  delays_->Invoke([this, addedPoint] { StartSlowlyChangingQuestPoint_(addedPoint); }, delay);
}

void PerformAddQuestPointHandler::StartSlowlyChangingQuestPoint_(int addedPoint) {
  // The model already includes the added points: with progress 120 after a gain of 20, the number
  // runs from 100 to 120.
  const int target = quests_->GetMainChestProgress();
  // From the progress before the points came, within what a number holds.
  const auto start = static_cast<int>(std::clamp<int64_t>(int64_t{target} - addedPoint, std::numeric_limits<int>::min(),
                                                          std::numeric_limits<int>::max()));
  numbers_.RegisterOnNumberAddition({this, &PerformAddQuestPointHandler::OnPointNumberChangedEvent_});
  numbers_.SetStartNumber(start, flights_->View().GetAddingPerformDuration(FlyingResourceType::QuestPoint));
  numbers_.StartPlayNumber(target);
}

void PerformAddQuestPointHandler::OnPointNumberChangedEvent_(int number) {
  // The sound follows the count even when the panel has been closed; only the bar and its text
  // need an active view.
  sounds_->Play(SoundClip::CoinDiamondUp);
  if (!view_->IsViewActive()) return;
  view_->View().SetMainChestExp(parser_->GetExpProgress(number));
  view_->View().SetMainChestExpText(parser_->GetExpProgressText(number));
}

void QuestTimerHandler::SetUp(QuestView& view) {
  view.RegisterOnStartTimerCountDown_({this, &QuestTimerHandler::ActiveCountDown});
}

int QuestTimerHandler::SecondsLeft_(DateTime time) const {
  return (time - clock_->GetAccuracyServerTime()).WholeSeconds();
}

void QuestTimerHandler::ActiveCountDown() {
  // Pending steps go first, since each countdown re-arms itself: a second call would otherwise
  // leave two chains running side by side.
  eventInvoker_.CancelInvoke(this, &QuestTimerHandler::QuestTaskTimeDecreased_);
  eventInvoker_.CancelInvoke(this, &QuestTimerHandler::DailyGiftTimeDecreased_);
  eventInvoker_.CancelInvoke(this, &QuestTimerHandler::ActiveCountDown);
  DailyGiftTimeDecreased_();
  QuestTaskTimeDecreased_();
}

void QuestTimerHandler::QuestTaskTimeDecreased_() {
  // With 10 seconds left the text shows 12; at -2 it shows 0, and at -3 the steps end without
  // another Invoke.
  const int seconds = SecondsLeft_(parser_->GetCurReceivedDateTime()) + kNewDayMarginSeconds;
  if (seconds < 0) return;
  view_->View().SetTaskTimer(timeTexts_->ParseDefaultTime(seconds));
  eventInvoker_.Invoke(this, &QuestTimerHandler::QuestTaskTimeDecreased_, kTimerStep);
}

void QuestTimerHandler::DailyGiftTimeDecreased_() {
  curSecond_ = SecondsLeft_(parser_->GetDailyGiftNextOpenDate());
  if (curSecond_ < 0) {
    eventInvoker_.CancelInvoke(this, &QuestTimerHandler::DailyGiftTimeDecreased_);
    eventInvoker_.CancelInvoke(this, &QuestTimerHandler::ActiveCountDown);
    // When the whole cycle is claimed, the state switch is skipped: SetDailyGiftDaily_ then
    // rebuilds the gifts for the next cycle instead.
    if (!records_->IsAllDailyGiftClaimed()) onSwitchDailyQuestAwardStateOnTimerUp_();
    return;
  }
  view_->View().SetCountDownTimer(timeTexts_->ParseDefaultTime(curSecond_));
  eventInvoker_.Invoke(this, &QuestTimerHandler::DailyGiftTimeDecreased_, kTimerStep);
}

void QuestTimerHandler::SetRefreshTimerDailyGiftView() {
  if (!records_->IsAllDailyGiftClaimed()) return;
  // Drops an earlier wait, so that repeated rebuilds leave just one pending.
  eventInvoker_.CancelInvoke(this, &QuestTimerHandler::SetDailyGiftDaily_);
  curSecond_ = SecondsLeft_(parser_->GetDailyGiftNextOpenDate());
  // With 90 seconds left the step comes after 89.9.
  eventInvoker_.Invoke(this, &QuestTimerHandler::SetDailyGiftDaily_, static_cast<float>(curSecond_) - kNewCycleLead);
}

void QuestTimerHandler::SetDailyGiftDaily_() {
  // Clears the countdowns too, and before the callback, because the rebuild may arm new steps that
  // a later cancel would drop. QuestView::SetUpDailyGift starts the countdowns again when it
  // places one.
  eventInvoker_.CancelAllInvoke();
  onUpdateDailyGift_();
}

}  // namespace zandrel
