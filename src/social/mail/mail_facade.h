// The mailbox: fetches what is new, shows the cached mails with their time left, and claims one or all of them
// within the caps of the capped currencies. `MailFacade` is the way in for the lobby and the store.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currency_caps.h"
#include "framework/view/view_factory.h"
#include "social/model/mail.h"
#include "social/model/mail_steps.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

class MailView;
class TimeUnitParser;

class MailFacade {
 public:
  // The states, then the new contents; nothing is shown.
  void RefreshMail();
  // The mails read again, as after a claim whose answer went unheard: an open box shows them as read.
  void ReadAgain();
  void OpenPanel();
  // After each claim's rewards have been shown.
  void RegisterOnClaimRewardEnded(Callback<> action) { onClaimRewardEnded_ = std::move(action); }
  // The lobby's red dot, after each answer and each opening or closing.
  void RegisterOnRefreshHint(Callback<> action) { onRefreshHint_ = std::move(action); }

 private:
  void Refresh_(Callback<> then);
  void Show_();
  void Close_();
  void Claim_(int mailId);
  void SendClaim_(int mailId);
  void ClaimAll_();
  void PerformRewards_(const ClaimMailAwardResultPackage& answer, Callback<> afterPerformance);

  Inject<IAssetKeyViewFactory<MailView>> view_;
  Inject<GetMailStateQueueCommand> getStates_;
  Inject<GetMailContentQueueCommand> getContents_;
  Inject<MailStateModel> states_;
  Inject<ClaimMailAwardCommand> claim_;
  Inject<ClaimAllMailAwardCommand> claimAll_;
  Inject<CurrencyDefineParser> caps_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<DialogObserver> dialogs_;
  MailTxtModel cache_;
  Callback<> onClaimRewardEnded_;
  Callback<> onRefreshHint_;
};

}  // namespace zandrel
