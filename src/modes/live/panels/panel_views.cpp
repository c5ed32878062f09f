/*
 * Puts the presenters' texts and flags into the widgets of the live event's panels and hands
 * button clicks back as callbacks. Most setters pass one value on. The marquee keeps itself going,
 * as the end of one line's move starts the next, and the reward view owns one reward object that
 * it moves between its locked and claimable slots. SetMsgs starts the marquee, and SetReward has
 * to be followed by SetRewardClaimState for the object to get a slot.
 */
#include "modes/live/panels/panel_views.h"

#include "framework/text/format.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

REGISTER_VIEW(AIDrawEventLiveMsgView)
REGISTER_VIEW(AIDrawEventRewardView)
REGISTER_VIEW(AIDrawEventTutorialView)
REGISTER_VIEW(AIDrawEventMainButtonsView)

namespace {

constexpr float kMarqueeSpeed = 90;  // Units a second.

}  // namespace

// The title is event data rather than a localized text, and goes in through SetLiteralText where
// the other setters here use SetText.
void AIDrawEventLiveMsgView::SetLiveTitle(const std::string& text) { liveTitle_->SetLiteralText(text); }
void AIDrawEventLiveMsgView::SetLiveStartRemainTimeTitle(const std::string& text) {
  liveStartRemainTimeTitle_->SetText(text);
}
void AIDrawEventLiveMsgView::SetHeroName(const std::string& text) { heroName_->SetText(text); }
void AIDrawEventLiveMsgView::SetLiveEnd(const std::string& text) { liveEnd_->SetText(text); }
void AIDrawEventLiveMsgView::SetLiveStartRemainTime(const std::string& text) { liveStartRemainTime_->SetText(text); }
void AIDrawEventLiveMsgView::SetLivePlayerCount(const std::string& text) { livePlayerCount_->SetText(text); }
void AIDrawEventLiveMsgView::ShowLivePlayer(bool shown) {
  // Switches the object only on a real change, so repeated refreshes with the same value cost
  // nothing.
  if (livePlayerObj_->IsActive() != shown) livePlayerObj_->SetActive(shown);
}

void AIDrawEventLiveMsgView::SetMsgs(std::vector<std::string> lines) {
  // One before the first line, because PlayNextMsg_ steps forward before it reads: -1 becomes 0.
  currMsgIndex_ = -1;
  msgs_ = std::move(lines);
  if (!msgs_.empty()) PlayNextMsg_();
}

// Needs at least one line, since the index is taken modulo their number. With three lines it runs
// 0, 1, 2, 0; a single line follows itself.
void AIDrawEventLiveMsgView::PlayNextMsg_() {
  easingMoveTool_.Stop();
  currMsgIndex_ = (currMsgIndex_ + 1) % static_cast<int>(msgs_.size());
  const float x0 = msgRoot_->Rect().Size().x;
  msg_->SetText(msgs_[currMsgIndex_]);
  // Measured after the text is set, because the width decides both how far the line travels and
  // how long that takes.
  const float width = msg_->GetPreferredSize().x;
  msg_->SetSize(width, msg_->GetSize().y);
  easingMoveTool_.SetRectTransform(msg_->GetRect());
  easingMoveTool_.SetMovingType(MovingType::Translate);
  easingMoveTool_.SetEasing(Ease::Linear);
  easingMoveTool_.SetStartVector3(x0, 0);
  easingMoveTool_.SetDestinationVector3(-width, 0);
  // The time follows the distance, so long and short lines move at the same speed: a root 360 wide
  // and a line of 180 make 540 units, or 6 seconds.
  easingMoveTool_.SetDuration((x0 + width) / kMarqueeSpeed);
  easingMoveTool_.RegisterOnMoveEnd([this] { PlayNextMsg_(); });
  easingMoveTool_.Start();
}

void AIDrawEventRewardView::RegisterOnLockedButtonClick(Callback<> action) {
  locked_->RegisterOnClick(std::move(action));
}
void AIDrawEventRewardView::RegisterOnClaimButtonClick(Callback<> action) {
  claim_->RegisterOnClick(std::move(action));
}
void AIDrawEventRewardView::SetTitle(const std::string& text) { title_->SetText(text); }
void AIDrawEventRewardView::UpdateRemainTime(const std::string& text) { remainTime_->SetText(text); }

void AIDrawEventRewardView::SetReward(Handle<Object> reward) {
  // The view owns the reward, so the one before is destroyed first. An empty handle just clears
  // it.
  if (reward_) reward_->Destroy();
  reward_ = std::move(reward);
}

void AIDrawEventRewardView::SetRewardClaimState(bool canClaim) {
  canClaimState_->SetActive(canClaim);
  lockedState_->SetActive(!canClaim);
  // One object serves both states. It has to change parent with them, or it would stay under the
  // state just switched off and vanish with it.
  if (reward_) reward_->SetParent(canClaim ? &*canClaimSlot_ : &*lockedSlot_);
}

void AIDrawEventTutorialView::RegisterOnCloseButtonClick(Callback<> action) {
  close_->RegisterOnClick(std::move(action));
}

void AIDrawEventTutorialView::SetContents(const std::vector<std::string>& texts) {
  // Stops at the shorter of the two lists: four texts for three tip widgets fill three, and a
  // widget without a text keeps what it had.
  for (int i = 0; i < std::ssize(tips_) && i < std::ssize(texts); ++i) tips_[i].SetText(texts[i]);
}

void AIDrawEventMainButtonsView::SetUpHook_() {
  // The dot starts off and stays so until the presenter has asked the wheel on opening.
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

}  // namespace zandrel
