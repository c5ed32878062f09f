// The login awards' state asked, and their claims, each asked first where a capped currency would go over.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "framework/inject/inject.h"
#include "social/guild/login_awards/guild_login_presenters.h"
#include "social/guild/model/guild_login_award_steps.h"

namespace zandrel {

class CurrencyBarFacade;
class CurrencyDefineParser;
class DialogObserver;

class GuildLoginHandler {
 public:
  // Asks the state again, as at a new day: an open panel tells that it was updated, and shows it once confirmed.
  void RefreshGetGuildLoginAwardState();
  // Asks the state again, after a claim: an open panel shows it at once, in place.
  void ShowAsRead();
  void OpenPanel() { OpenPanelDirectly_(); }
  void ClosePanel();
  bool IsNeedToTip() const;
  void RegisterOnNeedRefreshHint(Callback<> action) { onNeedRefreshHint_ = std::move(action); }

 private:
  void OpenPanelDirectly_();
  void DisplayDataRefreshPanel_();
  void OnClaimDailyLoginAward_();
  void OnClaimConsecutiveLoginAward_();
  // Asks first when a capped currency would go over, naming that currency.
  void ConfirmOverLimit_(const std::vector<AwardDefine>& awards, Callback<> claim);
  void OnClaimed_(int result, const std::vector<PurchasePackDefine>& awards);

  Inject<GuildLoginPresenter> guildLoginPresenter_;
  Inject<GuildLoginBuilder> guildLoginBuilder_;
  Inject<GetGuildLoginAwardDefineProtocolModel> guildLoginAwardDefineProtocolModel_;
  Inject<CurrencyDefineParser> currencyDefineParser_;
  Inject<GetGuildLoginAwardStateQueueCommand> getGuildLoginAwardStateQueueCommand_;
  Inject<ClaimGuildDailyLoginAwardQueueCommand> claimGuildDailyLoginAwardQueueCommand_;
  Inject<ClaimGuildConsecutiveLoginAwardQueueCommand> claimGuildConsecutiveLoginAwardQueueCommand_;
  Inject<DialogObserver> dialogObserver_;
  Inject<ClaimRewardPerformanceObserver> claimRewardPerformanceObserver_;
  Inject<GetPlayerCurrencyQueueCommand> getPlayerCurrencyQueueCommand_;
  Inject<CurrencyBarFacade> currencyBarFacade_;
  Callback<> onNeedRefreshHint_;
  bool isOpen = false;
};

}  // namespace zandrel
