#include "social/guild/login_awards/guild_login_facade.h"

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "app/model/currency_caps.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "lobby/currency_bar_facade.h"
#include "net/protocols/common/call_result.h"
#include "net/result_step.h"
#include "rewards/common_award_observer.h"
#include "social/guild/model/guild_steps.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

REGISTER_VIEW(GuildLoginView)

void GuildLoginView::SetConsecutiveDays(int days) {
  for (int index = 0; index < Count(tickObj_); ++index) tickObj_[index].SetActive(index < days);
}

void GuildLoginView::SetLocalizationText(const GuildLoginText& text) {
  guildLoginTitle_->SetText(text.GuildLoginTitle);
  dailyLoginAwardTitle_->SetText(text.DailyLoginAwardTitle);
  consecutiveLoginAwardTitle_->SetText(text.ConsecutiveLoginAwardTitle);
}

void GuildLoginView::SetConsecutiveLogingAwards(const std::vector<Object*>& awards) {
  Object& center = *consecutiveLoginAwardCenter_;
  center.DestroyChildren();
  const int count = Count(awards);
  const float first = -(count % 2 == 1 ? static_cast<float>(count / 2) : count / 2.f - 0.5f) * awardsSpace_;
  for (int index = 0; index < count; ++index) {
    Object& award = *awards[index];
    if (!award.Get<RectGUIViewBase>()) {
      Log(LogLevelEnum::Fatal, "Try use none RectGUIViewBase object insert award, object name : " + award.Name());
      award.Destroy();
      continue;
    }
    award.SetParent(&center);
    award.Rect().SetAnchor({0.5f, 0.5f});
    award.Rect().SetAnchoredPosition({first + index * awardsSpace_, 0});
  }
}

void GuildLoginView::SetClaimConsecutiveLoginAwardsButton(ClaimLoginAwardState state) {
  using enum ClaimLoginAwardState;
  if (state != CanClaim && state != AlreadyClaim && state != CanNotClaim) return;
  canClaimObj_->SetActive(state == CanClaim);
  alreadyClaimObj_->SetActive(state == AlreadyClaim);
  canNotClaimObj_->SetActive(state == CanNotClaim);
  claimButton_->SetButtonEnabled(state == CanClaim);
}

bool GuildLoginBuilder::CanClaimConsecutiveLogingAwards() const {
  return getGuildLoginAwardStateProtocolModel_->GetClaimedConsecutiveDay() == ClaimLoginAwardState::CanClaim;
}

std::vector<Object*> GuildLoginBuilder::GetConsecutiveLoginAwards() const {
  std::vector<Object*> awards;
  for (const AwardDefine& award : getGuildLoginAwardDefineProtocolModel_->GetConsecutiveLoginAwardDefines())
    awards.push_back(&commonAwardObserver_->GetInteractiveAwardObject(award));
  return awards;
}

// Any state but claimed shows as claimable; the server decides.
ClaimAwardStateContentData GuildLoginBuilder::GetDailyLoginAwardData(Callback<> onClaim) const {
  const bool claimed =
      getGuildLoginAwardStateProtocolModel_->GetDailyAwardState() == ClaimLoginAwardState::AlreadyClaim;
  return {claimed ? ClaimAwardState::Claimed : ClaimAwardState::EnableClaim,
          commonAwardObserver_->GetInteractiveAwardObject(
              getGuildLoginAwardDefineProtocolModel_->GetDailLoginAwardDefine(), claimed ? Callback<>() : onClaim)};
}

std::string GuildLoginBuilder::GetInfoContent() const {
  return localizationTextDefineModel_->GetTextByKey("GuildLoginEventInfo");
}

bool GuildLoginBuilder::IsNeedToTip() const {
  return getGuildLoginAwardStateProtocolModel_->GetDailyAwardState() != ClaimLoginAwardState::AlreadyClaim ||
         CanClaimConsecutiveLogingAwards();
}

void GuildLoginPresenter::OpenPanel() {
  GuildLoginView& view = *guildLoginView_;
  view.SetUp();
  const ClaimAwardStateContentData daily =
      guildLoginBuilder_->GetDailyLoginAwardData([this] { onClaimDailyLoginAward_(); });
  const std::vector<Object*> weekly = guildLoginBuilder_->GetConsecutiveLoginAwards();
  view.RegisterOnInfoButtonClick({this, &GuildLoginPresenter::OpenInfo_});
  const LocalizationTextDefineModel& texts = *localizationTextDefineModel_;
  view.SetLocalizationText({texts.GetTextByKey("GuildLoginEvent"), texts.GetTextByKey("GuildLoginEventDaily"),
                            texts.GetTextByKey("GuildLoginEventWeekly")});
  view.Show();
  view.EnableInfoView(false);
  view.SetDailyLgoinAward(daily);
  view.SetConsecutiveDays(getGuildLoginAwardStateProtocolModel_->GetConsecutiveDays());
  view.SetConsecutiveLogingAwards(weekly);
  view.SetClaimConsecutiveLoginAwardsButton(getGuildLoginAwardStateProtocolModel_->GetClaimedConsecutiveDay());
  view.SetInfoContent(guildLoginBuilder_->GetInfoContent());
  isInfoViewOpen_ = false;
}

void GuildLoginPresenter::ClosePanel() { guildLoginView_->Hide(); }

bool GuildLoginPresenter::IsOpen() const { return guildLoginView_->IsActive(); }

void GuildLoginPresenter::OnUpdate(float) {
  if (isInfoViewOpen_ && touchScreenAssistant_->IsPlayerTouchBegan()) guildLoginView_->EnableInfoView(false);
}

void GuildLoginPresenter::RegisterOnClaimConsecutiveLoginAward(Callback<> action) {
  guildLoginView_->RegisterOnClaimConsecutiveLoginAwardButtonClick(std::move(action));
}

void GuildLoginPresenter::RegisterOnCloseButtonClick(Callback<> action) {
  guildLoginView_->RegisterOnCloseButtonClick(std::move(action));
}

void GuildLoginPresenter::OpenInfo_() {
  guildLoginView_->EnableInfoView(true);
  isInfoViewOpen_ = true;
}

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
  ConfirmOverLimit_({guildLoginAwardDefineProtocolModel_->GetDailLoginAwardDefine()}, [this] {
    claimGuildDailyLoginAwardQueueCommand_->RegisterOnReciveProtocol(
        [this](int result, const std::vector<PurchasePackDefine>& awards) { OnClaimed_(result, awards); });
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

void GuildLoginHandler::ConfirmOverLimit_(const std::vector<AwardDefine>& awards, Callback<> claim) {
  const CurrencyOverLimitResultData over = currencyDefineParser_->CheckCurrencyWllOverLimit(awards);
  if (!over.IsOverLimit) return claim();
  dialogObserver_->ShowDoubleCheckDialog({.UseMsgKey = true,
                                          .Content = currencyDefineParser_->GetCurrencyFullMsg(over.CommonAwardType),
                                          .OnClickConfirm = claim});
}

// Whatever the answer, the state is asked again, so that a claim whose answer was lost shows as the server has it.
void GuildLoginHandler::OnClaimed_(int result, const std::vector<PurchasePackDefine>& awards) {
  const auto refresh = [this] {
    getGuildLoginAwardStateQueueCommand_->RegisterOnReciveProtocol([this] {
      if (isOpen) return OpenPanelDirectly_();
      onNeedRefreshHint_();
    });
    getGuildLoginAwardStateQueueCommand_->Execute();
  };
  // The server may have paid it: the balances are read again, and nothing plays.
  if (result == kNotDelivered) {
    getPlayerCurrencyQueueCommand_->RegisterOnEndOfExecuted([this] { currencyBarFacade_->RefreshCurrencyDirectly(); });
    getPlayerCurrencyQueueCommand_->Execute();
    return refresh();
  }
  if (result != CallResult::kSuccess) {
    dialogObserver_->ShowSimpleDialog({.UseMsgKey = true, .Content = "GetFailed"});
  } else {
    claimRewardPerformanceObserver_->StartFlow(awards);
  }
  refresh();
}

}  // namespace zandrel
