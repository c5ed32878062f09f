/*
 * Builds the lobby's challenge page and keeps its slots current once a second. OpenPanel sorts the
 * built contents into two vectors and appends a slot for each in the same order, so an index into
 * a vector is also the index of its slot, and the later refreshes rely on that pairing. The
 * refreshes also compare dates with the server's time and raise a flag when one has run out, which
 * the countdown tick turns into a request to open the page again.
 */
#include "modes/challenges/page/page_presenter.h"

#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {

void ChallengePresenter::SetUp() { view_->SetNoChallengeDesCription(texts_->GetTextByKey("ChallengeComingSoon")); }

void ChallengePresenter::OpenPanel() {
  // Drops the tick left from an earlier opening, which would otherwise run on beside the new one.
  eventInvoker_.CancelAllInvoke();
  // With the expiry check off, the refreshes below cannot ask for a new opening while this one is
  // still being built.
  isNeedReOpen_ = canUpdate_ = canCheckExpired_ = false;
  inProgressDefine_.clear();
  upComingDefine_.clear();
  view_->Reset();
  for (const ChallengeDefine& define : challenges_->GetAllChallengeDefines()) {
    ChallengeMainContent content = builder_->GetChallengeContentData(define.ChallengeID);
    // A content that is neither in progress nor upcoming gets no slot.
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
  // A date that has already run out at opening thus leads to another opening only after a second,
  // not at once and without end.
  eventInvoker_.Invoke(this, &ChallengePresenter::AllowExpiredCheck_, 1.f);
}

// Needs the slots that OpenPanel appended, as the index is checked against the contents alone.
void ChallengePresenter::RefreshHint() {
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
    // A challenge that the model has dropped keeps its last define. The duration type is not
    // renewed here, so an upcoming challenge stays upcoming until the page is opened again.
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
      const std::string& date = isUpcoming ? contents[index].Define.StartDate : contents[index].Define.EndDate;
      slots[index].RefreshRemainTime(timeUnits_->ParseDefaultTime(clock_->GetRemainSecondWithServerTime(date)));
      CheckAnyChallengeExpired_(date);
    }
  };
  countDown(inProgressDefine_, view_->InProgressViewList(), false);
  countDown(upComingDefine_, view_->UpcomingViewList(), true);
  // No next tick is scheduled on this path; OpenPanel starts the countdown afresh.
  if (canCheckExpired_ && isNeedReOpen_) {
    isNeedReOpen_ = false;
    return onNeedReOpen_();
  }
  eventInvoker_.Invoke(this, &ChallengePresenter::UpdateTime_, 1.f);
}

void ChallengePresenter::CheckAnyChallengeExpired_(const std::string& date) {
  // One second left is not yet expired, 0 or less is.
  if (canCheckExpired_ && clock_->GetRemainSecondWithServerTime(date) < 1) isNeedReOpen_ = true;
}

}  // namespace zandrel
