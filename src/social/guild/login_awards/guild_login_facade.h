// A guild member's login awards: one a day, and a weekly one once seven days in a row have been reached. The panel
// shows the daily slot, a tick for each day of the streak and the weekly awards with their claim button; claims play
// the reward performance. The hint (the guild page's dot, the lower bar's) shows while either can be claimed.
#pragma once

#include <string>
#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "framework/inject/inject.h"
#include "rewards/widgets/award_views.h"
#include "social/guild/model/guild_steps.h"
#include "ui/touch/touch_screen.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;
class CurrencyBarFacade;
class CurrencyDefineParser;
class DialogObserver;
class LocalizationTextDefineModel;

struct GuildLoginText {
  std::string GuildLoginTitle;
  std::string DailyLoginAwardTitle;
  std::string ConsecutiveLoginAwardTitle;
};

class GuildLoginView : public UIViewBase {
 public:
  void RegisterOnClaimConsecutiveLoginAwardButtonClick(Callback<> action) {
    claimButton_->RegisterOnClick(std::move(action));
  }
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnInfoButtonClick(Callback<> action) { infoButton_->RegisterOnClick(std::move(action)); }
  void SetConsecutiveDays(int days);
  void SetDailyLgoinAward(const ClaimAwardStateContentData& data) { claimAwardStateContentView_->SetState(data); }
  void SetLocalizationText(const GuildLoginText& text);
  // Takes the award objects over, centred on the container, `awardsSpace_` apart.
  void SetConsecutiveLogingAwards(const std::vector<Object*>& awards);
  void SetClaimConsecutiveLoginAwardsButton(ClaimLoginAwardState state);
  void SetInfoContent(const std::string& text) { infoContent_->SetText(text); }
  void EnableInfoView(bool enable) { infoObj_->SetActive(enable); }

  float awardsSpace_ = 138;

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> guildLoginTitle_{this, "title"};
  Child<UITextView> dailyLoginAwardTitle_{this, "daily_title"};
  Child<UITextView> consecutiveLoginAwardTitle_{this, "weekly_title"};
  Child<UIButtonView> closeButton_{this, "close"};
  Child<UIButtonView> infoButton_{this, "info"};
  Child<UIButtonView> claimButton_{this, "claim"};
  Children<Object> tickObj_{this, "tick"};
  Child<Object> canNotClaimObj_{this, "can_not_claim"};
  Child<Object> canClaimObj_{this, "can_claim"};
  Child<Object> alreadyClaimObj_{this, "already_claim"};
  Child<ClaimAwardStateContentView> claimAwardStateContentView_{this, "daily"};
  Child<Object> consecutiveLoginAwardCenter_{this, "weekly"};
  Child<Object> infoObj_{this, "info_bubble"};
  Child<UITextView> infoContent_{this, "info_bubble/content"};
};

// What the panel shows, and whether there is something to claim.
class GuildLoginBuilder {
 public:
  bool CanClaimConsecutiveLogingAwards() const;
  std::vector<Object*> GetConsecutiveLoginAwards() const;
  ClaimAwardStateContentData GetDailyLoginAwardData(Callback<> onClaim) const;
  std::string GetInfoContent() const;
  bool IsNeedToTip() const;

 private:
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GetGuildLoginAwardDefineProtocolModel> getGuildLoginAwardDefineProtocolModel_;
  Inject<GetGuildLoginAwardStateProtocolModel> getGuildLoginAwardStateProtocolModel_;
  Inject<CommonAwardObserver> commonAwardObserver_;
};

class GuildLoginPresenter {
 public:
  void OpenPanel();
  void ClosePanel();
  void OnUpdate(float deltaTime);
  void RegisterOnClaimDailyLoginAward(Callback<> action) { onClaimDailyLoginAward_ = std::move(action); }
  void RegisterOnClaimConsecutiveLoginAward(Callback<> action);
  void RegisterOnCloseButtonClick(Callback<> action);
  bool IsOpen() const;

 private:
  void OpenInfo_();

  Inject<GuildLoginView> guildLoginView_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GuildLoginBuilder> guildLoginBuilder_;
  Inject<GetGuildLoginAwardStateProtocolModel> getGuildLoginAwardStateProtocolModel_;
  Inject<TouchScreenAssistant> touchScreenAssistant_;
  Callback<> onClaimDailyLoginAward_;
  bool isInfoViewOpen_ = false;
};

class GuildLoginHandler {
 public:
  void RefreshGetGuildLoginAwardState();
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

class GuildLoginFacade {
 public:
  void RefreshGetGuildLoginAwardState() { guildLoginHandler_->RefreshGetGuildLoginAwardState(); }
  void OpenPanel() { guildLoginHandler_->OpenPanel(); }
  void ClosePanel() { guildLoginHandler_->ClosePanel(); }
  void OnUpdate(float deltaTime) { guildLoginPresenter_->OnUpdate(deltaTime); }
  bool IsNeedToTip() const { return guildLoginHandler_->IsNeedToTip(); }
  void RegisterOnNeedRefreshHint(Callback<> action) {
    guildLoginHandler_->RegisterOnNeedRefreshHint(std::move(action));
  }

 private:
  Inject<GuildLoginHandler> guildLoginHandler_;
  Inject<GuildLoginPresenter> guildLoginPresenter_;
};

}  // namespace zandrel
