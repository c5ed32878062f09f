/*
 * Passes a watch click from the card, which knows its player's tag, up to the list view and on to
 * the action registered there.
 */
#include "social/guild_war/stronghold/combatant_views.h"

namespace zandrel {

REGISTER_VIEW(GuildWarCombatantCardView)
REGISTER_VIEW(GuildWarCombatantsView)

// The combatants.

void GuildWarCombatantCardView::SetUpHook_() {
  // The tag is read at the click, so one registration serves whichever player the card was last
  // given.
  watch_->RegisterOnClick([this] { onWatch_(playerTag_); });
}

void GuildWarCombatantCardView::SetData(const GuildWarCombatantCardData& data) {
  playerTag_ = data.PlayerTag;
  name_->SetLiteralText(data.Name);
  avatar_->SetSprite(data.Avatar);
  watchText_->SetText(data.SpectateBattleText);
}

void GuildWarCombatantsView::SetContent(const std::vector<GuildWarCombatantCardData>& cards) {
  cards_.Show(cards, [this](GuildWarCombatantCardView& card, const GuildWarCombatantCardData& data) {
    card.SetData(data);
    card.RegisterOnWatch([this](const std::string& tag) { onWatch_(tag); });
  });
}

void GuildWarCombatantsView::SetLocalization(const std::string& title, const std::string& noOneBatting) {
  title_->SetText(title);
  noOneText_->SetText(noOneBatting);
}

void GuildWarCombatantsView::RegisterOnClickExit(Callback<> action) {
  // The action is copied to each exit button, not moved, because several may share it.
  for (const auto& exit : exits_) exit->RegisterOnClick(action);
}

}  // namespace zandrel
