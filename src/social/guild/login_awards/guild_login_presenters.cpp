/*
 * Turns the login award models into what the panel shows. The builder reads the definitions and
 * the state and makes award objects and claim data from them; the presenter hands these to the
 * view whenever the panel is opened or redrawn. Nothing is cached between openings, so a changed
 * state shows only after another OpenPanel.
 */
#include "social/guild/login_awards/guild_login_presenters.h"

#include "framework/localization/localization.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

// Despite its name, GetClaimedConsecutiveDay gives a claim state and not a number of days; the
// length of the streak comes from GetConsecutiveDays.
bool GuildLoginBuilder::CanClaimConsecutiveLogingAwards() const {
  return getGuildLoginAwardStateProtocolModel_->GetClaimedConsecutiveDay() == ClaimLoginAwardState::CanClaim;
}

// The objects are meant for the view, which makes them its children and destroys them at the next
// fill, so the pointers must not be kept.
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
  // A claimed award gets an empty callback in place of onClaim, so its card no longer leads to a
  // claim.
  return {claimed ? ClaimAwardState::Claimed : ClaimAwardState::EnableClaim,
          commonAwardObserver_->GetInteractiveAwardObject(
              getGuildLoginAwardDefineProtocolModel_->GetDailLoginAwardDefine(), claimed ? Callback<>() : onClaim)};
}

std::string GuildLoginBuilder::GetInfoContent() const {
  return localizationTextDefineModel_->GetTextByKey("GuildLoginEventInfo");
}

// The daily award counts unless it is claimed, the same test as for its card, so hint and card
// agree. The weekly one counts only when it can be claimed: a claimed daily award with a weekly
// one not yet reached gives false.
bool GuildLoginBuilder::IsNeedToTip() const {
  return getGuildLoginAwardStateProtocolModel_->GetDailyAwardState() != ClaimLoginAwardState::AlreadyClaim ||
         CanClaimConsecutiveLogingAwards();
}

void GuildLoginPresenter::OpenPanel() {
  GuildLoginView& view = *guildLoginView_;
  // Set-up comes before Show because the view's set-up hook hides the panel.
  view.SetUp();
  const ClaimAwardStateContentData daily =
      guildLoginBuilder_->GetDailyLoginAwardData([this] { onClaimDailyLoginAward_(); });
  const std::vector<Object*> weekly = guildLoginBuilder_->GetConsecutiveLoginAwards();
  view.RegisterOnInfoButtonClick({this, &GuildLoginPresenter::OpenInfo_});
  // The daily card and the button beneath it lead to the same stored callback.
  view.RegisterOnClaimDailyLoginAwardButtonClick([this] { onClaimDailyLoginAward_(); });
  const LocalizationTextDefineModel& texts = *localizationTextDefineModel_;
  view.SetLocalizationText({texts.GetTextByKey("GuildLoginEvent"), texts.GetTextByKey("GuildLoginEventDaily"),
                            texts.GetTextByKey("GuildLoginEventWeekly")});
  view.Show();
  // A redraw also closes an info bubble left open, and the flag is reset below to match.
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
  // The touch is read from the screen and not from a button, so one anywhere closes the bubble.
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

}  // namespace zandrel
