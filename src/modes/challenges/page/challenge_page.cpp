/*
 * Builds the challenge page from the model's defines and keeps it current by a one-second tick.
 * OpenPanel sorts the challenges into in-progress and upcoming lists and appends a slot for each
 * in the same order, so that an index pairs a content with its slot in later refreshes. Progress
 * refreshes copy the newest define from the model; the tick rewrites the countdowns. Both can note
 * that a date has passed, but only the tick acts on it, by calling onNeedReOpen_.
 */
#include "modes/challenges/page/challenge_page.h"

#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

REGISTER_VIEW(MainChallengeFailSlotView)
REGISTER_VIEW(MainChallengeContenSlotView)
REGISTER_VIEW(ChallengeView)

ChallengePlayingState ChallengePlayingStateOf(const ChallengeMainContent& content, bool hasTicket) {
  const ChallengeDefine& define = content.Define;
  // Anything not InProgress counts as Upcoming, whatever its progress. After that FirstJoin goes
  // before the counts, and a full set of wins before the losses: 3 wins for 3 awards is Finish
  // even at MaxLose.
  if (content.eventDurationType != EventDurationType::InProgress) return ChallengePlayingState::Upcoming;
  if (define.ChallengeInfo.FirstJoin) return ChallengePlayingState::FirstJoin;
  if (define.ChallengeInfo.WinCount >= Count(define.AwardDefines)) return ChallengePlayingState::Finish;
  if (define.ChallengeInfo.LoseCount < define.MaxLose) return ChallengePlayingState::Playing;
  return hasTicket ? ChallengePlayingState::SeasonPassContinue : ChallengePlayingState::CostContinue;
}

void MainChallengeContenSlotView::SetContent(const ChallengeMainContent& content, const ChallengeBuilder& builder) {
  const ChallengeCommonText& texts = content.CommonText;
  title_->SetLiteralText(content.Define.Content.Title);
  icon_->SetSprite(builder.GetIcon(content.Define.Content.IconID));
  remainTimeTitle_->SetText(content.RemainTimeText);
  entryFee_->SetText(texts.EntryFeeText);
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
  // The groups overlap: CostContinue turns on the waiting, continue, cost, playing, win and lose
  // objects together, while Finish and Upcoming turn on one each.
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

void ChallengeView::Reset() {
  inProgress_.Clear();
  upcoming_.Clear();
  // Titles stay off until AppendContent adds a slot to their section, so an empty section shows
  // none.
  inProgressTitle_->SetActive(false);
  upcomingTitle_->SetActive(false);
}

MainChallengeContenSlotView& ChallengeView::AppendContent(const ChallengeMainContent& content,
                                                          const ChallengeBuilder& builder) {
  // OpenPanel passes only Upcoming and InProgress contents; the in-progress list takes whatever is
  // not Upcoming.
  const bool isUpcoming = content.eventDurationType == EventDurationType::Upcoming;
  (isUpcoming ? upcomingTitle_ : inProgressTitle_)->SetActive(true);
  MainChallengeContenSlotView& slot = (isUpcoming ? upcoming_ : inProgress_).Add();
  const int challengeId = content.Define.ChallengeID;
  const EventDurationType duration = content.eventDurationType;
  // The handlers hold copies of the id and duration, as content need not outlive this call; a
  // press reports the duration as it was when the slot was made.
  slot.RegisterOnEnterButtonClick([this, challengeId, duration] { onEnter_(challengeId, duration); });
  slot.RegisterOnInfoButtonClick([this, challengeId] { onInfo_(challengeId); });
  slot.BuildFailedSlot(content.Define.MaxLose);
  slot.SetContent(content, builder);
  slot.EnableRedDot(false);
  return slot;
}

void ChallengePresenter::SetUp() { view_->SetNoChallengeDesCription(texts_->GetTextByKey("ChallengeComingSoon")); }

void ChallengePresenter::OpenPanel() {
  // Stops the previous opening's tick, which would otherwise run on beside the one started below.
  eventInvoker_.CancelAllInvoke();
  // With canCheckExpired_ false, the refreshes in this call cannot request a reopening, which
  // keeps an already passed date from reopening the page in a loop at once.
  isNeedReOpen_ = canUpdate_ = canCheckExpired_ = false;
  inProgressDefine_.clear();
  upComingDefine_.clear();
  view_->Reset();
  for (const ChallengeDefine& define : challenges_->GetAllChallengeDefines()) {
    ChallengeMainContent content = builder_->GetChallengeContentData(define.ChallengeID);
    if (content.eventDurationType == EventDurationType::InProgress)
      inProgressDefine_.push_back(std::move(content));
    else if (content.eventDurationType == EventDurationType::Upcoming)
      upComingDefine_.push_back(std::move(content));
  }
  view_->EnableNoChallengeObj(inProgressDefine_.empty() && upComingDefine_.empty());
  for (const ChallengeMainContent& content : inProgressDefine_) view_->AppendContent(content, *builder_);
  for (const ChallengeMainContent& content : upComingDefine_) view_->AppendContent(content, *builder_);
  UpdateContent();
  UpdateTime_();
  RefreshHint();
  canUpdate_ = true;
  eventInvoker_.Invoke(this, &ChallengePresenter::AllowExpiredCheck_, 1.f);
}

void ChallengePresenter::RefreshHint() {
  // Only in-progress slots can show a red dot here; upcoming ones keep the false set by
  // AppendContent.
  for (int index = 0; index < Count(inProgressDefine_); ++index) {
    const int challengeId = inProgressDefine_[index].Define.ChallengeID;
    view_->InProgressViewList()[index].EnableRedDot(tips_->IsChallengeNeedTips(challengeId));
  }
}

void ChallengePresenter::UpdateInProgressContent_() {
  UpdateContent_(inProgressDefine_, view_->InProgressViewList(), false);
}

void ChallengePresenter::UpdateUpcomingContent_() { UpdateContent_(upComingDefine_, view_->UpcomingViewList(), true); }

// With the model's progress, which the steps have renewed since the page was built.
void ChallengePresenter::UpdateContent_(std::vector<ChallengeMainContent>& contents,
                                        ViewList<MainChallengeContenSlotView>& slots, bool isUpcoming) {
  for (int index = 0; index < Count(contents) && index < Count(slots); ++index) {
    ChallengeMainContent& content = contents[index];
    // Checked first, since for an unknown id GetChallengeDefine would log an error and the content
    // would be overwritten with an empty define.
    if (challenges_->HasChallengeDefine(content.Define.ChallengeID))
      content.Define = challenges_->GetChallengeDefine(content.Define.ChallengeID);
    slots[index].RefreshState(content, seasonPass_->HasTicket());
    slots[index].RefreshChallengeInfo(content.Define.ChallengeInfo);
    CheckAnyChallengeExpired_(isUpcoming ? content.Define.StartDate : content.Define.EndDate);
  }
}

void ChallengePresenter::UpdateTime_() {
  const auto countDown = [this](std::vector<ChallengeMainContent>& contents,
                                ViewList<MainChallengeContenSlotView>& slots, bool isUpcoming) {
    for (int index = 0; index < Count(contents) && index < Count(slots); ++index) {
      // An upcoming challenge counts down to its start, an in-progress one to its end; once that
      // date passes, the slot no longer belongs in its section.
      const std::string& date = isUpcoming ? contents[index].Define.StartDate : contents[index].Define.EndDate;
      slots[index].RefreshRemainTime(timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(date)));
      CheckAnyChallengeExpired_(date);
    }
  };
  countDown(inProgressDefine_, view_->InProgressViewList(), false);
  countDown(upComingDefine_, view_->UpcomingViewList(), true);
  if (canCheckExpired_ && isNeedReOpen_) {
    isNeedReOpen_ = false;
    // Returning without a new Invoke ends the tick; the next OpenPanel starts it again.
    return onNeedReOpen_();
  }
  eventInvoker_.Invoke(this, &ChallengePresenter::UpdateTime_, 1.f);
}

void ChallengePresenter::CheckAnyChallengeExpired_(const std::string& date) {
  // 0 seconds left raises the flag, 1 does not. It is only raised here; OpenPanel and UpdateTime_
  // lower it.
  if (canCheckExpired_ && clock_->GetRemainSecondWithServerTime(date) < 1) isNeedReOpen_ = true;
}

}  // namespace zandrel
