/*
 * Asks for the award state, opens the panel on it and sends the claims. A claim passes the
 * currency limit check, goes out as a command and comes back to OnClaimed_, which reads the state
 * again through ShowAsRead. The same state command serves the refresh and the reading after a
 * claim, so each registers its own callback just before executing it. isOpen decides whether an
 * answer reaches the panel or only the hint.
 */
#include "social/guild/login_awards/guild_login_handlers.h"

#include "app/model/currency_caps.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "lobby/currency_bar_facade.h"
#include "net/protocols/common/call_result.h"
#include "net/result_step.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void GuildLoginHandler::RefreshGetGuildLoginAwardState() {
  if (isOpen) {
    getGuildLoginAwardStateQueueCommand_->RegisterOnReciveProtocol(
        {this, &GuildLoginHandler::DisplayDataRefreshPanel_});
  } else {
    getGuildLoginAwardStateQueueCommand_->RegisterOnReciveProtocol([this] { onNeedRefreshHint_(); });
  }
  getGuildLoginAwardStateQueueCommand_->ExecuteWithCooling();
}

void GuildLoginHandler::DisplayDataRefreshPanel_() {
  dialogObserver_->ShowSimpleDialog(
      {.UseMsgKey = true, .Content = "GuildLoginUpdated", .OnClickConfirm = [this] { OpenPanelDirectly_(); }});
}

// Serves both to open the panel and to redraw an open one, after the update dialog or a claim. The
// callbacks are registered anew each time, and the presenter fills the whole view again from the
// models.
void GuildLoginHandler::OpenPanelDirectly_() {
  guildLoginPresenter_->RegisterOnCloseButtonClick({this, &GuildLoginHandler::ClosePanel});
  guildLoginPresenter_->RegisterOnClaimDailyLoginAward({this, &GuildLoginHandler::OnClaimDailyLoginAward_});
  guildLoginPresenter_->RegisterOnClaimConsecutiveLoginAward({this, &GuildLoginHandler::OnClaimConsecutiveLoginAward_});
  guildLoginPresenter_->OpenPanel();
  isOpen = true;
  onNeedRefreshHint_();
}

void GuildLoginHandler::ClosePanel() {
  isOpen = false;
  guildLoginPresenter_->ClosePanel();
}

bool GuildLoginHandler::IsNeedToTip() const { return guildLoginBuilder_->IsNeedToTip(); }

void GuildLoginHandler::OnClaimDailyLoginAward_() {
  // The single daily award is wrapped in a list so that it goes through the same check as the
  // weekly ones.
  ConfirmOverLimit_({guildLoginAwardDefineProtocolModel_->GetDailLoginAwardDefine()}, [this] {
    claimGuildDailyLoginAwardQueueCommand_->RegisterOnReciveProtocol(
        [this](int result, const std::vector<PurchasePackDefine>& awards) { OnClaimed_(result, awards); });
    // The callback given to Execute reports a claim without an answer as kNotDelivered, so
    // OnClaimed_ handles this case along with the server's results.
    claimGuildDailyLoginAwardQueueCommand_->Execute([this] { OnClaimed_(kNotDelivered, {}); });
  });
}

void GuildLoginHandler::OnClaimConsecutiveLoginAward_() {
  ConfirmOverLimit_(guildLoginAwardDefineProtocolModel_->GetConsecutiveLoginAwardDefines(), [this] {
    claimGuildConsecutiveLoginAwardQueueCommand_->RegisterOnReciveProtocol(
        [this](int result, const std::vector<PurchasePackDefine>& awards) { OnClaimed_(result, awards); });
    claimGuildConsecutiveLoginAwardQueueCommand_->Execute([this] { OnClaimed_(kNotDelivered, {}); });
  });
}

// Runs the claim at once when nothing would go over. Otherwise the claim hangs on the dialog's
// confirm button, and nothing is sent unless the player presses it.
void GuildLoginHandler::ConfirmOverLimit_(const std::vector<AwardDefine>& awards, Callback<> claim) {
  const CurrencyOverLimitResultData over = currencyDefineParser_->CheckCurrencyWllOverLimit(awards);
  if (!over.IsOverLimit) return claim();
  dialogObserver_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                          .Content = currencyDefineParser_->GetCurrencyFullMsg(over.CommonAwardType),
                                          .OnClickConfirm = claim});
}

void GuildLoginHandler::ShowAsRead() {
  getGuildLoginAwardStateQueueCommand_->RegisterOnReciveProtocol([this] {
    // isOpen is tested when the answer arrives, not when asking, so a panel closed in the meantime
    // is not opened again and only the hint is refreshed.
    if (isOpen) return OpenPanelDirectly_();
    onNeedRefreshHint_();
  });
  getGuildLoginAwardStateQueueCommand_->Execute();
}

// Whatever the answer, the state is asked again, so that a claim whose answer was lost shows as the server has it.
void GuildLoginHandler::OnClaimed_(int result, const std::vector<PurchasePackDefine>& awards) {
  // The server may have paid it: the balances are read again, and nothing plays.
  if (result == kNotDelivered) {
    // The currency bar is refreshed only once the request for the balances has ended; before that
    // it would show the old ones.
    getPlayerCurrencyQueueCommand_->RegisterOnEndOfExecuted([this] { currencyBarFacade_->RefreshCurrencyDirectly(); });
    getPlayerCurrencyQueueCommand_->Execute();
    // Returning here keeps the failure dialog away, as the claim may have succeeded.
    return ShowAsRead();
  }
  if (result != CallResult::kSuccess) {
    dialogObserver_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
  } else {
    // The performance plays the awards named in the server's answer, not those the panel was
    // showing.
    claimRewardPerformanceObserver_->StartFlow(awards);
  }
  ShowAsRead();
}

}  // namespace zandrel
