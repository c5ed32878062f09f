/*
 * Fills the guild search's widgets and turns their clicks into callbacks. SetGuilds gives each
 * card its data and a click bound to that guild's tag. The condition form only reports which row's
 * arrow was pressed; the listener works out the new text and hands it back through SetRow.
 */
#include "social/guild/page/guild_search_views.h"

#include "framework/view/view_bindings.h"

namespace zandrel {

REGISTER_VIEW(GuildCardContentView)
REGISTER_VIEW(GuildRecommendedView)
REGISTER_VIEW(GuildSearchConditionView)

void GuildSearchConditionView::SetUpHook_() {
  for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
    rows_[row].RegisterOnSwitchOption(
        [this, row](SwitchOptionState state) { onSwitch_(static_cast<Row>(row), state); });
  }
  close_->RegisterOnClick([this] { Hide(); });
  Hide();
}

void GuildCardContentView::SetData(const GuildCardData& data) {
  badge_->SetSprite(data.Badge);
  name_->SetLiteralText(data.Name);
  members_->SetText(data.MemberCount);
  trophies_->SetText(std::to_string(data.Trophies));
  policy_->SetText(data.Policy);
}

void GuildRecommendedView::SetGuilds(const std::vector<GuildCardData>& guilds, Callback<const std::string&> onOpen) {
  guilds_.Show(guilds, [&](GuildCardContentView& card, const GuildCardData& data) {
    card.SetData(data);
    // The handler keeps its own copies of onOpen and the tag, because a click comes after this
    // call has ended.
    card.RegisterOnClick([onOpen, tag = data.GuildTag] { onOpen(tag); });
  });
  noGuild_->SetActive(guilds.empty());
}

}  // namespace zandrel
