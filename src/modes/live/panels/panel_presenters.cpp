/*
 * Drives the live event's small panels by copying model state into views. The status bar and the
 * gift each run a countdown that updates its view and then books its own next call on the
 * presenter's EventInvoker, so both advance only while OnUpdate is passed on. The gift presenter
 * also keeps a copy of the gift it last took up, to tell a new one from a repeat. The tutorial and
 * main button presenters have no timer: they fill their views on opening and forward clicks.
 */
#include "modes/live/panels/panel_presenters.h"

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/modes/live_event.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

namespace {

// The end time counts too: the same event and reward offered again with a later end is another
// gift, and restarts the panel.
bool IsSameGift(const AIDrawEventFreeGift& a, const AIDrawEventFreeGift& b) {
  return a.EventID == b.EventID && a.RewardID == b.RewardID && a.EndTime == b.EndTime;
}

void PopMessage(DialogObserver& dialogs, const char* key) {
  dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace

void AIDrawEventLiveMsgPresenter::OpenPanel() {
  AIDrawEventLiveMsgView& view = view_->View();
  view.Show();
  view.SetLiveStartRemainTimeTitle(texts_->GetTextByKey("AIChatRemainingLivestreamStart"));
  view.SetLiveEnd(texts_->GetTextByKey("AIChatLivestreamEnd"));
  view.SetHeroName(define_->GetHeroName());
  RefreshLiveState();
}

void AIDrawEventLiveMsgPresenter::ClosePanel() {
  view_->View().Hide();
  eventInvoker_.CancelAllInvoke();
}

void AIDrawEventLiveMsgPresenter::RefreshLiveState() {
  AIDrawEventLiveMsgView& view = view_->View();
  view.SetLiveTitle(eventInfo_->LiveTitle());
  view.SetLiveActive(eventInfo_->IsStreaming());
  // Asked before the timer starts, so a status bar with no next live shows no countdown row and
  // books no call.
  const bool hasCountdown = NextLiveStart_().has_value();
  view.SetLiveStartRemainTimeActive(hasCountdown);
  view.SetMsgActive(!eventInfo_->IsStreaming());
  view.SetMsgs({texts_->GetTextByKey("AIChatMarquee")});
  if (hasCountdown) KeepUpdatingLiveStartRemainTime_();
}

// While a live runs, the countdown is to the live announced after it, and only while that lies ahead: the current
// live's start, long passed, would read as a next live due now beside the live itself.
std::optional<DateTime> AIDrawEventLiveMsgPresenter::NextLiveStart_() const {
  // Example: with a live running at 20:00, an announced start of 21:00 is returned, while one of
  // 20:00 or earlier gives no countdown. Off air the model picks the start for the current time
  // instead.
  if (!eventInfo_->HasNextLive()) return std::nullopt;
  const DateTime now = clock_->GetAccuracyServerTime();
  if (!eventInfo_->IsStreaming()) return eventInfo_->GetNextLiveStartTime(now);
  const DateTime announced = eventInfo_->GetAnnouncedLiveStartTime();
  if (announced <= now) return std::nullopt;
  return announced;
}

// Asks for the next start anew on each tick, so a change of state or schedule is picked up within
// a second. With no next live it hides the row and books nothing more; RefreshLiveState has to
// start it again.
void AIDrawEventLiveMsgPresenter::KeepUpdatingLiveStartRemainTime_() {
  const std::optional<DateTime> next = NextLiveStart_();
  if (!next) return view_->View().SetLiveStartRemainTimeActive(false);
  const DateTime start = *next;
  // Clamped because the start may already have passed by the time of this tick: 3 seconds late
  // shows as zero, not as -3.
  view_->View().SetLiveStartRemainTime(
      timeUnits_->ParseDefaultTime(std::max(0, clock_->GetRemainSecondWithServerTime(start))));
  eventInvoker_.Invoke(this, &AIDrawEventLiveMsgPresenter::KeepUpdatingLiveStartRemainTime_, 1);
}

void AIDrawEventLiveMsgPresenter::RefreshLivePlayer() {
  view_->View().ShowLivePlayer(state_->ShowLivePlayer());
  view_->View().SetLivePlayerCount(ToText(state_->LivePlayerCount()));
}

void AIDrawEventGiftPresenter::RegisterOnNeedClaimFreeGift(Callback<> action) {
  view_->View().RegisterOnClaimButtonClick(std::move(action));
}

bool AIDrawEventGiftPresenter::IsShown() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }

void AIDrawEventGiftPresenter::CheckHasGift() {
  // Having no gift in the state leaves a panel already open alone; its own countdown closes it.
  if (!state_->HasFreeGift(clock_->GetAccuracyServerTime())) return;
  const AIDrawEventFreeGift& gift = *state_->GetFreeGift();
  // The same gift seen again changes nothing, so repeated checks neither rebuild the reward nor
  // start a second countdown for it.
  if (currFreeGift_ && IsSameGift(*currFreeGift_, gift)) return;
  // Kept as a copy, and before the claimed test: the state may drop the gift while it is on show,
  // and a gift already claimed is then recognised as a repeat by the next check.
  currFreeGift_ = gift;
  if (gifts_->Claimed(gift)) return;
  ShowFreeGift_();
}

void AIDrawEventGiftPresenter::ShowFreeGift_() {
  AIDrawEventRewardView& view = view_->View();
  view.RegisterOnLockedButtonClick([this] { PopMessage(*dialogs_, "AIChatNoCommentYet"); });
  view.Show();
  view.SetTitle(texts_->GetTextByKey("AIChatLivestreamCommentReward"));
  const std::vector<Handle<Object>> rewards = contents_->BuildPackContent({currFreeGift_->AwardDefine});
  // The view has room for one reward object. The builder may return several, so those after the
  // first are destroyed here: of three, the objects at 1 and 2 go and the one at 0 is shown.
  for (size_t i = 1; i < rewards.size(); ++i) rewards[i]->Destroy();
  view.SetReward(rewards.empty() ? Handle<Object>() : rewards.front());
  // Comes after SetReward, since the first tick is what puts the new reward object into the locked
  // or the claimable slot.
  KeepUpdatingRemainTime_();
}

void AIDrawEventGiftPresenter::KeepUpdatingRemainTime_() {
  // No gift counts as zero seconds left, which takes the closing path below. With 1 second left
  // the panel still shows; at 0 it closes and forgets the gift.
  const int seconds = currFreeGift_ ? clock_->GetRemainSecondWithServerTime(currFreeGift_->EndTime) : 0;
  if (seconds < 1) return ClosePanel();
  view_->View().UpdateRemainTime(timeUnits_->ParseDefaultTime(seconds));
  // Read again on each tick, so the panel turns from locked to claimable within a second, without
  // waiting for another CheckHasGift.
  view_->View().SetRewardClaimState(GetRewardClaimState_());
  eventInvoker_.Invoke(this, &AIDrawEventGiftPresenter::KeepUpdatingRemainTime_, 1);
}

bool AIDrawEventGiftPresenter::GetRewardClaimState_() const {
  return currFreeGift_ && canClaim_->CheckCanClaimAward(eventInfo_->GetSessionID(), currFreeGift_->EventID);
}

void AIDrawEventGiftPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  // The view is touched only if it was built, so closing a gift panel that was never opened is
  // allowed.
  if (view_->IsViewInstantiated()) view_->View().Hide();
  currFreeGift_.reset();
}

void AIDrawEventTutorialPresenter::OpenPanel() {
  // Marked on opening, not on closing: tips that were opened but never dismissed count as seen.
  seen_->SetAlreadySeen(true);
  AIDrawEventTutorialView& view = view_->View();
  view.RegisterOnCloseButtonClick([this] { ClosePanel(); });
  view.SetContents(
      {texts_->GetTextByKey("AIChatLivestreamTutorialTips1"), texts_->GetTextByKey("AIChatLivestreamTutorialTips2"),
       texts_->GetTextByKey("AIChatLivestreamTutorialTips3"), texts_->GetTextByKey("AIChatLivestreamTutorialTips4")});
  view.Show();
}

void AIDrawEventTutorialPresenter::ClosePanel() {
  if (view_->IsViewInstantiated()) view_->View().Hide();
  onClosePanelEvent_();
}

void AIDrawEventMainButtonsPresenter::RegisterOnNeedClose(Callback<> action) {
  view_->View().RegisterOnCloseButtonClick(std::move(action));
}
void AIDrawEventMainButtonsPresenter::RegisterOnNeedOpenDrawEvent(Callback<> action) {
  view_->View().RegisterOnOpenDrawEventButtonClick(std::move(action));
}
void AIDrawEventMainButtonsPresenter::RegisterOnNeedOpenStoryHistory(Callback<> action) {
  view_->View().RegisterOnOpenStoryHistoryButtonClick(std::move(action));
}
void AIDrawEventMainButtonsPresenter::RegisterOnNeedOpenTutorial(Callback<> action) {
  view_->View().RegisterOnOpenTutorialButtonClick(std::move(action));
}

void AIDrawEventMainButtonsPresenter::OpenPanel() {
  view_->View().Show();
  // The dot is read from the wheel at this moment only; a later change shows when the panel is
  // opened again.
  view_->View().SetDrawEventRedDotActive(luckyWheel_->CanDraw());
}

}  // namespace zandrel
