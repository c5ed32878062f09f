// A guild member's login awards: the daily slot and its claim, the streak's ticks, the weekly awards and theirs.
#pragma once

#include <string>
#include <vector>

#include "rewards/widgets/award_views.h"
#include "social/guild/model/guild_login_award_steps.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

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
  // The daily award's own claim, which claims as a tap on its card does.
  void RegisterOnClaimDailyLoginAwardButtonClick(Callback<> action) {
    dailyClaimButton_->RegisterOnClick(std::move(action));
  }
  void RegisterOnCloseButtonClick(Callback<> action) { closeButton_->RegisterOnClick(std::move(action)); }
  void RegisterOnInfoButtonClick(Callback<> action) { infoButton_->RegisterOnClick(std::move(action)); }
  void SetConsecutiveDays(int days);
  // The card, and beneath it its claim while it can be claimed.
  void SetDailyLgoinAward(const ClaimAwardStateContentData& data);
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
  Child<UIButtonView> dailyClaimButton_{this, "daily_claim"};
  Children<Object> tickObj_{this, "tick"};
  Child<Object> canNotClaimObj_{this, "can_not_claim"};
  Child<Object> canClaimObj_{this, "can_claim"};
  Child<Object> alreadyClaimObj_{this, "already_claim"};
  Child<ClaimAwardStateContentView> claimAwardStateContentView_{this, "daily"};
  Child<Object> consecutiveLoginAwardCenter_{this, "weekly"};
  Child<Object> infoObj_{this, "info_bubble"};
  Child<UITextView> infoContent_{this, "info_bubble/content"};
};

}  // namespace zandrel
