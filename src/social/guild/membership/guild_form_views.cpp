/*
 * Runs one form for both founding a guild and editing its settings. Open copies the caller's data
 * into the widgets and into badgeId_, invitedOnly_ and options_; taps then change that state and
 * its display together. The form saves nothing itself: the registered confirm action is expected
 * to read the getters. Closing only hides it.
 */
#include "social/guild/membership/guild_form_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GuildBadgeCellView)
REGISTER_VIEW(GuildFormView)

void GuildBadgeCellView::Set(const Sprite& badge, Callback<> action) {
  badge_->SetSprite(badge);
  button_->RegisterOnClick(std::move(action));
}

// An empty list also gives index 0. With the values 1, 3 and 5, selecting 5 gives index 2 and
// selecting 4 gives 0.
void GuildFormOption::Select(int value) {
  const auto found = std::ranges::find(Values, value, &std::pair<int, std::string>::first);
  Index = found == Values.end() ? 0 : static_cast<int>(found - Values.begin());
}

void GuildFormOption::Step(int step) {
  const int count = Count(Values);
  // In C++ a negative left side keeps its sign under %, so count is added before the second %: of
  // 3 values, index 0 stepped by -1 gives -1, then 2. An empty list is left alone, as % 0 is
  // undefined.
  if (count > 0) Index = ((Index + step) % count + count) % count;
}

void GuildFormView::SetUpHook_() {
  // Row n steps options_[n], so the option children must stand in the order of GuildFormData::Row.
  for (int row = 0; row < Count(optionRows_); ++row) {
    optionRows_[row].RegisterOnSwitchOption([this, row](SwitchOptionState state) {
      At(options_, row).Step(state == SwitchOptionState::NextOption ? 1 : -1);
      ShowOption_(row);
    });
  }
  close_->RegisterOnClick([this] { Hide(); });
  open_->RegisterOnClick([this] { SetInvitedOnly_(false); });
  review_->RegisterOnClick([this] { SetInvitedOnly_(true); });
  Hide();
}

void GuildFormView::Open(const GuildFormData& data, const std::vector<std::pair<int, Sprite>>& badges) {
  title_->SetTextByKey(data.IsFounding ? "GuildCreate" : "GuildSetting");
  name_->SetVisible(data.IsFounding);
  // Filled in both modes, though hidden when editing, so Name() also answers with the current
  // name.
  name_->SetText(data.Name);
  fixedName_->SetVisible(!data.IsFounding);
  fixedName_->SetLiteralText(data.Name);
  description_->SetText(data.Description);
  priceRow_->SetActive(data.IsFounding);
  price_->SetText(data.Price);
  price_->SetColor(data.PriceColor);
  confirmLabel_->SetTextByKey(data.IsFounding ? "GuildCreate" : "GuildSave");
  badges_.Show(badges, [this](GuildBadgeCellView& cell, const std::pair<int, Sprite>& badge) {
    cell.Set(badge.second, [this, badge] { SelectBadge_(badge.first, badge.second); });
  });
  // Each opening shows the badges from the first.
  badgeStrip_->SetHorizontalPosition(0);
  for (const auto& [id, sprite] : badges) {
    if (id == data.BadgeID) SelectBadge_(id, sprite);
  }
  SetInvitedOnly_(data.InvitedOnly);
  // Must come before ShowOption_, which reads options_. The arrows step this copy and leave the
  // caller's data as it was.
  options_ = data.Options;
  for (int row = 0; row < Count(optionRows_); ++row) ShowOption_(row);
  Show();
}

void GuildFormView::ShowOption_(int row) {
  const GuildFormOption& option = At(options_, row);
  optionRows_[row].SetContent(option.Values.empty() ? std::string() : At(option.Values, option.Index).second);
}

void GuildFormView::SelectBadge_(int badgeId, const Sprite& sprite) {
  badgeId_ = badgeId;
  badge_->SetSprite(sprite);
}

void GuildFormView::SetInvitedOnly_(bool invitedOnly) {
  invitedOnly_ = invitedOnly;
  openOn_->SetActive(!invitedOnly);
  reviewOn_->SetActive(invitedOnly);
}

}  // namespace zandrel
