/*
 * Each refresh asks for the states first and then for the contents, and the caller's callback runs
 * after the second answer. Showing joins the two: the texts and awards come from the cached mails,
 * the expiry times from the states. A claim, of one mail or of all, takes its mails out of the
 * cache, starts the rewards and opens the panel again, which asks the server anew. The callbacks
 * of a row hold the mail's id and not the mail, as the cache may have changed by the time they
 * run.
 */
#include "social/mail/mail_facade.h"

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "app/model/time_unit_parser.h"
#include "framework/localization/localization.h"
#include "net/protocols/common/call_result.h"
#include "social/mail/mail_views.h"
#include "social/model/mail_claims.h"

namespace zandrel {

void MailFacade::RefreshMail() { Refresh_({}); }

void MailFacade::ReadAgain() {
  Refresh_([this] {
    // Asked when the answers are in, not when the reading starts, so a box closed in the meantime
    // stays closed.
    if (view_->IsViewActive()) Show_();
  });
}

void MailFacade::OpenPanel() { Refresh_({this, &MailFacade::Show_}); }

// Both ends are registered before the first step is executed, so that no answer can come before
// its listener. `RefreshMail` passes an empty callback, which is called here like the others.
void MailFacade::Refresh_(Callback<> then) {
  getContents_->RegisterOnEndOfExecuted([this, then] {
    onRefreshHint_();
    then();
  });
  getStates_->RegisterOnEndOfExecuted([this] {
    onRefreshHint_();
    getContents_->Execute();
  });
  getStates_->Execute();
}

void MailFacade::Show_() {
  std::vector<MailRowData> rows;
  for (const MailInfo& mail : cache_.GetMailInfos()) {
    const MailContent& content = mail.MailContent;
    const int id = content.MailID;
    // The expiry is looked up by id in the states, as it is not read from the cached mail. A mail
    // that has no state gets an empty text here.
    const DateTime expiry = DateTimeConverter::ConvertTextToDateTime(states_->GetMailExpiredTime(id));
    // The time left is passed as a function and not as a number, so that each call asks the clock
    // again.
    rows.push_back({LocalizationRegulator::ParseRegulateContent(content.Title),
                    LocalizationRegulator::ParseRegulateContent(content.Content), content.AwardDefine,
                    [this, expiry] { return clock_->GetRemainSecondWithServerTime(expiry); },
                    [this, id] { Claim_(id); },
                    // An expired mail leaves, and the box is built again from the server's word.
                    [this, id] {
                      cache_.RemoveMails({id});
                      OpenPanel();
                    }});
  }
  // The rows are captured by copy, as this method may have returned before the view is loaded.
  view_->Load([this, rows] {
    MailView& view = view_->View();
    view.RegisterOnClickCloseButtonEvent({this, &MailFacade::Close_});
    view.RegisterOnClaimAllRewardsButtonClick({this, &MailFacade::ClaimAll_});
    view.SetMails(rows, [this](int seconds) { return timeTexts_->ParseDefaultTime(seconds); });
    view.Show();
    onRefreshHint_();
  });
}

void MailFacade::Close_() {
  view_->View().Hide();
  onRefreshHint_();
}

// The mail is looked up again, so a click on a row whose mail has already left the cache does
// nothing. An award that would pass its currency's limit is sent only after the player confirms.
void MailFacade::Claim_(int mailId) {
  const std::optional<MailInfo> mail = cache_.GetMailInfo(mailId);
  if (!mail) return;
  const AwardDefine& award = mail->MailContent.AwardDefine;
  if (!caps_->CheckCurrencyWillOverLimit(award)) return SendClaim_(mailId);
  dialogs_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                   .Content = caps_->GetCurrencyFullMsg(award.Type()),
                                   .OnClickConfirm = [this, mailId] { SendClaim_(mailId); }});
}

// The mail leaves the cache whatever the answer: the next states bring it back if the server still has it.
void MailFacade::SendClaim_(int mailId) {
  claim_->Send({.MailID = mailId}, [this, mailId](const ClaimMailAwardResultPackage& answer) {
    cache_.RemoveMails({mailId});
    onRefreshHint_();
    PerformRewards_(answer, {});
  });
}

void MailFacade::ClaimAll_() {
  const std::vector<MailInfo> mails = cache_.GetMailInfos();
  if (mails.empty()) return;
  const MailClaimAllSelection selection =
      SelectMailsToClaimAll(mails, {caps_->GetMateriaOverLimitDistance(), caps_->GetHonorCoinOverLimitDistance(),
                                    caps_->GetCountryEventCoinOverLimitDistance()});
  // Only the selected mails are sent and removed. Those held back stay in the cache and are shown
  // again.
  claimAll_->Send({.MailIDList = selection.MailIDs}, [this, selection](const ClaimMailAwardResultPackage& answer) {
    cache_.RemoveMails(selection.MailIDs);
    onRefreshHint_();
    // The notice about held back mails waits until the rewards have been shown, and is left out if
    // the claim failed.
    PerformRewards_(answer, [this, isHeldBack = selection.IsAnyHeldBack] {
      if (isHeldBack) dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = "EmailGiftExceedInfo"});
    });
  });
}

void MailFacade::PerformRewards_(const ClaimMailAwardResultPackage& answer, Callback<> afterPerformance) {
  if (answer.Result != CallResult::kSuccess) {
    dialogs_->ShowPopMsgDialog({.UseMsgKey = true, .Content = "ReceiveRewardsError"});
  } else {
    // Registered before the flow starts, so that its end cannot be missed. After a failed claim
    // neither of the two callbacks runs.
    rewards_->RegisterOnFlowEndOnce([this, afterPerformance] {
      onClaimRewardEnded_();
      afterPerformance();
    });
    rewards_->StartFlow(answer.AppliedAwards);
  }
  // Reached after a failure too, and without waiting for the rewards' flow to end.
  OpenPanel();
}

}  // namespace zandrel
