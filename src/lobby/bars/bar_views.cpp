/*
 * Writes the values it is given into the lobby's bars and the level-up page. The views keep no
 * amounts or levels of their own to compare with, so their owners must set them again on a change.
 */
#include "lobby/bars/bar_views.h"

#include "lobby/model/player_levels.h"

namespace zandrel {

REGISTER_VIEW(PlayerInfoBarView)
REGISTER_VIEW(PlayerLevelUpPageView)
REGISTER_VIEW(CurrencyBarView)
REGISTER_VIEW(LowerMenuBarView)

void PlayerInfoBarView::RegisterOnPlayerIdentityButtonClickEvent(Callback<> action) {
  playerIdentityButton_->RegisterOnClick(std::move(action));
  playerIdentityButton_->Show();
}

void PlayerInfoBarView::SetLv(int level) { playerLv_->SetText(ToText(level)); }

void PlayerInfoBarView::SetPlayerExp(const ExpData& exp) {
  playerExp_->SetText(exp.Description);
  expProgress_->SetFillAmount(exp.Progress);
}

void PlayerLevelUpPageView::SetUpHook_() {
  // Confirming only closes the page, and SetContent does not open it, so the owner must call Show.
  confirm_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void PlayerLevelUpPageView::SetContent(int level, std::string_view pointText) {
  levelText_->SetText(ToText(level));
  pointText_->SetText(pointText);
}

void CurrencyBarView::SetAmount(CurrencyType type, int amount) {
  if (UITextView* number = NumberOf_(type)) number->SetText(ToText(amount));
}

void CurrencyBarView::SetNumberActive(CurrencyType type, bool active) {
  if (UITextView* number = NumberOf_(type)) number->SetVisible(active);
}

// Null for a currency without a number on the bar; SetAmount and SetNumberActive test for it and
// then do nothing.
UITextView* CurrencyBarView::NumberOf_(CurrencyType type) const {
  if (type == CurrencyType::Credit) return &*credits_;
  return type == CurrencyType::Diamond ? &*diamonds_ : nullptr;
}

}  // namespace zandrel
