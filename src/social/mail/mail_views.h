// The mailbox and its rows.
#pragma once

#include <string>
#include <vector>

#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

// All that a row needs, made ready by `MailFacade`, so that the views touch neither the cache nor
// the states.
struct MailRowData {
  std::string Title;  // The server's text, with its escapes turned into breaks and commas.
  std::string Content;
  AwardDefine Award;
  // Gives the seconds left at the moment of the call.
  CountdownView::RemainingSeconds Remaining;
  Callback<> OnClaim;
  // Handed to the countdown. The facade's callback removes the mail and opens the box again, which
  // builds new rows.
  Callback<> OnExpired;
};

class MailContentSlotView : public UIViewBase {
 public:
  void SetData(const MailRowData& data, CountdownView::Formatter format);

 private:
  Inject<CommonAwardObserver> awards_;
  Child<UITextView> title_{this, "title"};
  Child<UITextView> content_{this, "content"};
  Child<CountdownView> remainTime_{this, "remain_time"};
  Child<AwardTileView> award_{this, "award"};
  Child<UIButtonView> claim_{this, "claim"};
};

class MailView : public UIViewBase {
 public:
  // Replaces the rows shown. One formatter serves them all: each row takes its own copy, which it
  // moves into its countdown.
  void SetMails(const std::vector<MailRowData>& mails, const CountdownView::Formatter& format);
  void RegisterOnClickCloseButtonEvent(Callback<> action) { close_->RegisterOnClick(std::move(action)); }
  void RegisterOnClaimAllRewardsButtonClick(Callback<> action) { claimAll_->RegisterOnClick(std::move(action)); }

 private:
  ViewList<MailContentSlotView> mails_{this, "mails", "social/mail/mail"};
  // Active only while there are no mails, when `claimAll_` is disabled.
  Child<Object> noMail_{this, "no_mail"};
  Child<UIButtonView> claimAll_{this, "claim_all"};
  Child<UIButtonView> close_{this, "close"};
};

}  // namespace zandrel
