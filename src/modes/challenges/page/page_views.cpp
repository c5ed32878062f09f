/*
 * Fills the challenge page's slots and switches each one between its states. A single state is
 * worked out from a content and the season pass ticket, and the slot then derives from it which of
 * its objects are active. The page view puts each new slot under the title for its duration type
 * and routes the slot's buttons to its own two callbacks, adding the challenge's ID.
 */
#include "modes/challenges/page/page_views.h"

#include "framework/text/format.h"
#include "modes/challenges/challenge_builder.h"

namespace zandrel {

REGISTER_VIEW(MainChallengeFailSlotView)
REGISTER_VIEW(MainChallengeContenSlotView)
REGISTER_VIEW(ChallengeView)

ChallengePlayingState ChallengePlayingStateOf(const ChallengeMainContent& content, bool hasTicket) {
  const ChallengeDefine& define = content.Define;
  // The first match wins, so the order matters. With 3 award defines and a MaxLose of 2, 3 wins
  // and 2 losses give Finish, while 1 win and 2 losses give SeasonPassContinue with a ticket and
  // CostContinue without.
  if (content.eventDurationType != EventDurationType::InProgress) return ChallengePlayingState::Upcoming;
  if (define.ChallengeInfo.FirstJoin) return ChallengePlayingState::FirstJoin;
  if (define.ChallengeInfo.WinCount >= Count(define.AwardDefines)) return ChallengePlayingState::Finish;
  if (define.ChallengeInfo.LoseCount < define.MaxLose) return ChallengePlayingState::Playing;
  return hasTicket ? ChallengePlayingState::SeasonPassContinue : ChallengePlayingState::CostContinue;
}

// Sets what stays the same while the slot lives; the state, the counts and the remaining time come
// through the Refresh methods.
void MainChallengeContenSlotView::SetContent(const ChallengeMainContent& content, const ChallengeBuilder& builder) {
  const ChallengeCommonText& texts = content.CommonText;
  title_->SetLiteralText(content.Define.Content.Title);
  icon_->SetSprite(builder.GetIcon(content.Define.Content.IconID));
  remainTimeTitle_->SetText(content.RemainTimeText);
  entryFee_->SetText(texts.EntryFeeText);
  // The entry fee reads as free; the price set below belongs to the cost object, which shows only
  // in CostContinue.
  entryFeeValue_->SetText(texts.FreeText);
  free_->SetText(texts.FreeText);
  continue_->SetText(texts.ContinueText);
  inChallenge_->SetText(texts.InChallengeText);
  winTitle_->SetText(texts.WinText);
  finishTitle_->SetText(texts.FinishText);
  currency_->SetSprite(content.CostSprite);
  price_->SetText(Format("{0}", content.Define.GoodsPayment.Price));
}

void MainChallengeContenSlotView::RefreshChallengeInfo(const ChallengeInfo& info) {
  winCount_->SetText(ToText(info.WinCount));
  marks_.Refresh(info.LoseCount);
}

void MainChallengeContenSlotView::SwitchState_(ChallengePlayingState state) {
  using enum ChallengePlayingState;
  state_ = state;
  // The two continue states count as waiting and as playing, so that wins and losses stay in sight
  // while the slot waits to be continued.
  const bool isWaiting = state == FirstJoin || state == SeasonPassContinue || state == CostContinue;
  const bool isPlaying = state == SeasonPassContinue || state == CostContinue || state == Playing;
  waitState_->SetActive(isWaiting);
  entranceFee_->SetActive(state == FirstJoin);
  continueState_->SetActive(state == SeasonPassContinue || state == CostContinue);
  freeState_->SetActive(state == FirstJoin || state == SeasonPassContinue);
  cost_->SetActive(state == CostContinue);
  playingState_->SetActive(isPlaying);
  win_->SetActive(isPlaying);
  lose_->SetActive(isPlaying);
  inChallengeState_->SetActive(state == Playing);
  finishState_->SetActive(state == Finish);
  upcomingState_->SetActive(state == Upcoming);
}

// Leaves the no-challenge object as it is, so the caller sets that once the new slots are known.
void ChallengeView::Reset() {
  inProgress_.Clear();
  upcoming_.Clear();
  inProgressTitle_->SetActive(false);
  upcomingTitle_->SetActive(false);
}

MainChallengeContenSlotView& ChallengeView::AppendContent(const ChallengeMainContent& content,
                                                          const ChallengeBuilder& builder) {
  // Every type other than Upcoming lands in the list in progress; the presenter filters out the
  // rest beforehand.
  const bool isUpcoming = content.eventDurationType == EventDurationType::Upcoming;
  (isUpcoming ? upcomingTitle_ : inProgressTitle_)->SetActive(true);
  MainChallengeContenSlotView& slot = (isUpcoming ? upcoming_ : inProgress_).Add();
  // The handlers outlive this call, so they capture copies and not the caller's content.
  const int challengeId = content.Define.ChallengeID;
  const EventDurationType duration = content.eventDurationType;
  slot.RegisterOnEnterButtonClick([this, challengeId, duration] { onEnter_(challengeId, duration); });
  slot.RegisterOnInfoButtonClick([this, challengeId] { onInfo_(challengeId); });
  // The marks have to exist before RefreshChallengeInfo can light them.
  slot.BuildFailedSlot(content.Define.MaxLose);
  slot.SetContent(content, builder);
  slot.EnableRedDot(false);
  return slot;
}

}  // namespace zandrel
