/*
 * Draws the login awards from values handed in, without reading any model. Each setter covers one
 * part of the panel and can be called again, as a redraw does after a claim; the weekly setter
 * first destroys the awards of the previous fill.
 */
#include "social/guild/login_awards/guild_login_views.h"

#include "engine/base/log.h"

namespace zandrel {

REGISTER_VIEW(GuildLoginView)

void GuildLoginView::SetConsecutiveDays(int days) {
  // Three days light the ticks 0 to 2. A streak longer than the row lights all of them, and zero
  // lights none.
  for (int index = 0; index < Count(tickObj_); ++index) tickObj_[index].SetActive(index < days);
}

void GuildLoginView::SetDailyLgoinAward(const ClaimAwardStateContentData& data) {
  claimAwardStateContentView_->SetState(data);
  dailyClaimButton_->SetVisible(data.State == ClaimAwardState::EnableClaim);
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
  // The first award's offset, chosen so that the row is centred. At a spacing of 138, three awards
  // stand at -138, 0 and 138, and two at -69 and 69.
  const float first = -(count % 2 == 1 ? static_cast<float>(count / 2) : count / 2.f - 0.5f) * awardsSpace_;
  for (int index = 0; index < count; ++index) {
    Object& award = *awards[index];
    if (!award.Get<RectGUIViewBase>()) {
      Log(LogLevelEnum::Fatal, "Try use none RectGUIViewBase object insert award, object name : " + award.Name());
      // The view has taken the awards over, so one it cannot place is destroyed here; its place in
      // the row stays empty.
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
  // An unknown state leaves the three marks and the button as they were.
  if (state != CanClaim && state != AlreadyClaim && state != CanNotClaim) return;
  canClaimObj_->SetActive(state == CanClaim);
  alreadyClaimObj_->SetActive(state == AlreadyClaim);
  canNotClaimObj_->SetActive(state == CanNotClaim);
  claimButton_->SetButtonEnabled(state == CanClaim);
}

}  // namespace zandrel
