/*
 * Drives the live event's message bar, free gift panel, tutorial and main buttons. Presenters read
 * the models and the clock and tell the views what to show; views pass clicks back through
 * registered callbacks. The message bar and the gift panel each keep a countdown that schedules
 * itself again until there is nothing left to count or the panel closes, so their ClosePanel has
 * to cancel the pending call. The gift panel opens from CheckHasGift and stays locked until a
 * comment counts for the gift held in currFreeGift_.
 */
#include "modes/live/panels/live_panels.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/modes/live_event.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(AIDrawEventLiveMsgView)
REGISTER_VIEW(AIDrawEventRewardView)
REGISTER_VIEW(AIDrawEventTutorialView)
REGISTER_VIEW(AIDrawEventMainButtonsView)

namespace {

constexpr float kMarqueeSpeed = 90;  // Units a second.

// AIDrawEventGiftLocalTxtModel::Claimed matches by the same three fields; if the two differed, a
// gift could be new here and claimed there.
bool IsSameGift(const AIDrawEventFreeGift& a, const AIDrawEventFreeGift& b) {
  return a.EventID == b.EventID && a.RewardID == b.RewardID && a.EndTime == b.EndTime;
}

void PopMessage(DialogObserver& dialogs, const char* key) {
  dialogs.ShowPopMsgDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace

void AIDrawEventLiveMsgView::SetLiveTitle(const std::string& text) { liveTitle_->SetLiteralText(text); }
void AIDrawEventLiveMsgView::SetLiveStartRemainTimeTitle(const std::string& text) {
  liveStartRemainTimeTitle_->SetText(text);
}
void AIDrawEventLiveMsgView::SetHeroName(const std::string& text) { heroName_->SetText(text); }
void AIDrawEventLiveMsgView::SetLiveEnd(const std::string& text) { liveEnd_->SetText(text); }
void AIDrawEventLiveMsgView::SetLiveStartRemainTime(const std::string& text) { liveStartRemainTime_->SetText(text); }
void AIDrawEventLiveMsgView::SetLivePlayerCount(const std::string& text) { livePlayerCount_->SetText(text); }
void AIDrawEventLiveMsgView::ShowLivePlayer(bool shown) {
  if (livePlayerObj_->IsActive() != shown) livePlayerObj_->SetActive(shown);
}

void AIDrawEventLiveMsgView::SetMsgs(std::vector<std::string> lines) {
  // One before the first line, since PlayNextMsg_ steps the index before it reads it.
  currMsgIndex_ = -1;
  msgs_ = std::move(lines);
  // An empty list must not reach PlayNextMsg_, which takes the index modulo the size.
  if (!msgs_.empty()) PlayNextMsg_();
}

// Moves one line across the bar and registers itself for the end of the move, so the lines follow
// one another round: three lines play as 0, 1, 2 and 0 again, and a single line repeats.
void AIDrawEventLiveMsgView::PlayNextMsg_() {
  easingMoveTool_.Stop();
  currMsgIndex_ = (currMsgIndex_ + 1) % static_cast<int>(msgs_.size());
  const float x0 = msgRoot_->Rect().Size().x;
  msg_->SetText(msgs_[currMsgIndex_]);
  const float width = msg_->GetPreferredSize().x;
  msg_->SetSize(width, msg_->GetSize().y);
  easingMoveTool_.SetRectTransform(msg_->GetRect());
  easingMoveTool_.SetMovingType(MovingType::Translate);
  easingMoveTool_.SetEasing(Ease::Linear);
  easingMoveTool_.SetStartVector3(x0, 0);
  easingMoveTool_.SetDestinationVector3(-width, 0);
  // Distance over speed keeps the pace the same for short and long lines: a bar 600 wide and a
  // text of 300 give 900 / 90, ten seconds.
  easingMoveTool_.SetDuration((x0 + width) / kMarqueeSpeed);
  easingMoveTool_.RegisterOnMoveEnd([this] { PlayNextMsg_(); });
  easingMoveTool_.Start();
}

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
  const bool hasCountdown = NextLiveStart_().has_value();
  view.SetLiveStartRemainTimeActive(hasCountdown);
  view.SetMsgActive(!eventInfo_->IsStreaming());
  // Each refresh starts the marquee again from its first line.
  view.SetMsgs({texts_->GetTextByKey("AIChatMarquee")});
  if (hasCountdown) KeepUpdatingLiveStartRemainTime_();
}

// While a live runs, the countdown is to the live announced after it, and only while that lies ahead: the current
// live's start, long passed, would read as a next live due now beside the live itself.
std::optional<DateTime> AIDrawEventLiveMsgPresenter::NextLiveStart_() const {
  if (!eventInfo_->HasNextLive()) return std::nullopt;
  const DateTime now = clock_->GetAccuracyServerTime();
  // With nothing streaming, the current live may itself still lie ahead, so its own start is a
  // valid target here.
  if (!eventInfo_->IsStreaming()) return eventInfo_->GetNextLiveStartTime(now);
  const DateTime announced = eventInfo_->GetAnnouncedLiveStartTime();
  if (announced <= now) return std::nullopt;
  return announced;
}

void AIDrawEventLiveMsgPresenter::KeepUpdatingLiveStartRemainTime_() {
  // Asked afresh on each tick, so when a live starts or the announced one comes due, the countdown
  // moves on or ends.
  const std::optional<DateTime> next = NextLiveStart_();
  if (!next) return view_->View().SetLiveStartRemainTimeActive(false);
  const DateTime start = *next;
  // The start can already be past while the last answer still says that nothing is streaming; the
  // countdown then stands at zero instead of going negative.
  view_->View().SetLiveStartRemainTime(
      timeUnits_->ParseDefaultTime(std::max(0, clock_->GetRemainSecondWithServerTime(start))));
  eventInvoker_.Invoke(this, &AIDrawEventLiveMsgPresenter::KeepUpdatingLiveStartRemainTime_, 1);
}

void AIDrawEventLiveMsgPresenter::RefreshLivePlayer() {
  view_->View().ShowLivePlayer(state_->ShowLivePlayer());
  view_->View().SetLivePlayerCount(ToText(state_->LivePlayerCount()));
}

void AIDrawEventRewardView::RegisterOnLockedButtonClick(Callback<> action) {
  locked_->RegisterOnClick(std::move(action));
}
void AIDrawEventRewardView::RegisterOnClaimButtonClick(Callback<> action) {
  claim_->RegisterOnClick(std::move(action));
}
void AIDrawEventRewardView::SetTitle(const std::string& text) { title_->SetText(text); }
void AIDrawEventRewardView::UpdateRemainTime(const std::string& text) { remainTime_->SetText(text); }

// Takes over the reward: the one shown before is destroyed, and an empty handle just clears it.
void AIDrawEventRewardView::SetReward(Handle<Object> reward) {
  if (reward_) reward_->Destroy();
  reward_ = std::move(reward);
}

void AIDrawEventRewardView::SetRewardClaimState(bool canClaim) {
  canClaimState_->SetActive(canClaim);
  lockedState_->SetActive(!canClaim);
  // One reward object serves both states, so it moves to the slot of the one now shown.
  if (reward_) reward_->SetParent(canClaim ? &*canClaimSlot_ : &*lockedSlot_);
}

void AIDrawEventGiftPresenter::RegisterOnNeedClaimFreeGift(Callback<> action) {
  view_->View().RegisterOnClaimButtonClick(std::move(action));
}

bool AIDrawEventGiftPresenter::IsShown() const { return view_->IsViewInstantiated() && view_->IsViewActive(); }

void AIDrawEventGiftPresenter::CheckHasGift() {
  if (!state_->HasFreeGift(clock_->GetAccuracyServerTime())) return;
  const AIDrawEventFreeGift& gift = *state_->GetFreeGift();
  // The gift already taken up is passed over, so a repeated check does not rebuild the panel.
  if (currFreeGift_ && IsSameGift(*currFreeGift_, gift)) return;
  // Set before the file is asked, so a claimed gift is remembered too and later checks stop at the
  // line above.
  currFreeGift_ = gift;
  // ClosePanel clears currFreeGift_, so after a claim this test is what keeps the same gift from
  // opening again while the state still holds it.
  if (gifts_->Claimed(gift)) return;
  ShowFreeGift_();
}

void AIDrawEventGiftPresenter::ShowFreeGift_() {
  AIDrawEventRewardView& view = view_->View();
  view.RegisterOnLockedButtonClick([this] { PopMessage(*dialogs_, "AIChatNoCommentYet"); });
  view.Show();
  view.SetTitle(texts_->GetTextByKey("AIChatLivestreamCommentReward"));
  const std::vector<Handle<Object>> rewards = contents_->BuildPackContent({currFreeGift_->AwardDefine});
  // The view holds one reward, so of three built the second and third are destroyed here.
  for (size_t i = 1; i < rewards.size(); ++i) rewards[i]->Destroy();
  view.SetReward(rewards.empty() ? Handle<Object>() : rewards.front());
  // Comes after SetReward, because its first tick puts the reward into the locked or the claimable
  // slot.
  KeepUpdatingRemainTime_();
}

void AIDrawEventGiftPresenter::KeepUpdatingRemainTime_() {
  // No gift counts as zero seconds, so that case and a gift that has run out both close the panel
  // without another tick.
  const int seconds = currFreeGift_ ? clock_->GetRemainSecondWithServerTime(currFreeGift_->EndTime) : 0;
  if (seconds < 1) return ClosePanel();
  view_->View().UpdateRemainTime(timeUnits_->ParseDefaultTime(seconds));
  // Judged again on each tick, so a comment sent while the panel is open unlocks the gift at the
  // next one.
  view_->View().SetRewardClaimState(GetRewardClaimState_());
  eventInvoker_.Invoke(this, &AIDrawEventGiftPresenter::KeepUpdatingRemainTime_, 1);
}

bool AIDrawEventGiftPresenter::GetRewardClaimState_() const {
  return currFreeGift_ && canClaim_->CheckCanClaimAward(eventInfo_->GetSessionID(), currFreeGift_->EventID);
}

void AIDrawEventGiftPresenter::ClosePanel() {
  eventInvoker_.CancelAllInvoke();
  // The panel may be closed before it was ever shown; then there is no view to hide.
  if (view_->IsViewInstantiated()) view_->View().Hide();
  currFreeGift_.reset();
}

void AIDrawEventGiftHandler::CheckHasGift() {
  presenter_->RegisterOnNeedClaimFreeGift([this] { ClaimFreeGift_(); });
  presenter_->CheckHasGift();
}

// The gift claimed is the one on show. A claim is never sent twice at once, and one whose answer is lost is not sent
// again by itself: the player may tap again, and the server pays once.
void AIDrawEventGiftHandler::ClaimFreeGift_() {
  if (isClaiming_ || !presenter_->CurrentGift()) return;
  isClaiming_ = true;
  const AIDrawEventFreeGift gift = *presenter_->CurrentGift();
  claim_->RegisterOnReceived([this, gift](int result, const std::vector<PurchasePackDefine>& awards) {
    isClaiming_ = false;
    if (result == CallResult::kSuccess) {
      performance_->StartFlow(awards);
      return OnFreeGiftClaimed_(gift);
    }
    if (result == ClaimFreeGiftResult::kAlreadyClaimed) {
      PopMessage(*dialogs_, "AIChatClaimReward");
      return OnFreeGiftClaimed_(gift);
    }
    PopMessage(*dialogs_, "AIChatAwardClaimError");
  });
  claim_->RegisterOnFailed([this] { isClaiming_ = false; });
  claim_->Send(gift.RewardID);
}

void AIDrawEventGiftHandler::OnFreeGiftClaimed_(const AIDrawEventFreeGift& gift) {
  presenter_->ClosePanel();
  gifts_->ClaimGift(gift);
}

void AIDrawEventTutorialView::RegisterOnCloseButtonClick(Callback<> action) {
  close_->RegisterOnClick(std::move(action));
}

void AIDrawEventTutorialView::SetContents(const std::vector<std::string>& texts) {
  // Stops at the shorter list: with three tip fields a fourth text is dropped, and a fifth field
  // would keep what it had.
  for (int i = 0; i < std::ssize(tips_) && i < std::ssize(texts); ++i) tips_[i].SetText(texts[i]);
}

void AIDrawEventTutorialPresenter::OpenPanel() {
  // Noted on opening, so the tips count as seen even if the player leaves without closing them.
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
  // Runs even when there was no view to hide, so whoever waits for the tutorial to end is still
  // told.
  onClosePanelEvent_();
}

void AIDrawEventMainButtonsView::SetUpHook_() {
  // Off until OpenPanel asks the lucky wheel; the view itself stays hidden until then too.
  drawEventRedDot_->SetActive(false);
  Hide();
}

void AIDrawEventMainButtonsView::RegisterOnCloseButtonClick(Callback<> action) {
  close_->RegisterOnClick(std::move(action));
}
void AIDrawEventMainButtonsView::RegisterOnOpenDrawEventButtonClick(Callback<> action) {
  openDrawEvent_->RegisterOnClick(std::move(action));
}
void AIDrawEventMainButtonsView::RegisterOnOpenStoryHistoryButtonClick(Callback<> action) {
  openStoryHistory_->RegisterOnClick(std::move(action));
}
void AIDrawEventMainButtonsView::RegisterOnOpenTutorialButtonClick(Callback<> action) {
  openTutorial_->RegisterOnClick(std::move(action));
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
  // Read once per opening: a draw that becomes possible while the buttons are up does not light
  // the dot from here.
  view_->View().SetDrawEventRedDotActive(luckyWheel_->CanDraw());
}

}  // namespace zandrel
