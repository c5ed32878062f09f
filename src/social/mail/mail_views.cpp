/*
 * Puts the mails' row data on the screen: the list hands each row its data, and the row passes the
 * callbacks on to its widgets without deciding anything about the mail.
 */
#include "social/mail/mail_views.h"

#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(MailContentSlotView)
REGISTER_VIEW(MailView)

void MailContentSlotView::SetData(const MailRowData& data, CountdownView::Formatter format) {
  title_->SetLiteralText(data.Title);
  content_->SetLiteralText(data.Content);
  // The tile is given the same callback as the claim button below.
  awards_->FillTile(*award_, data.Award, data.OnClaim);
  claim_->RegisterOnClick(data.OnClaim);
  remainTime_->Start(data.Remaining, std::move(format), data.OnExpired);
}

void MailView::SetMails(const std::vector<MailRowData>& mails, const CountdownView::Formatter& format) {
  noMail_->SetActive(mails.empty());
  claimAll_->SetButtonEnabled(!mails.empty());
  mails_.Show(mails, [&](MailContentSlotView& row, const MailRowData& mail) { row.SetData(mail, format); });
}

}  // namespace zandrel
