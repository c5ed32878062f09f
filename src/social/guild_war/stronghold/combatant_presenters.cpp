/*
 * Turns player tags into cards, taking each name and avatar from the seen-player model, and shows
 * them. Slots are cleared on opening and on closing, so no card of an earlier stronghold lingers.
 */
#include "social/guild_war/stronghold/combatant_presenters.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

void GuildWarCombatantsPresenter::SetUp() {
  view_->SetLocalization(texts_->GetTextByKey("GuildBattleMembersUnderFight"),
                         texts_->GetTextByKey("GuildBattleNoMembersFight"));
}

void GuildWarCombatantsPresenter::Open(const std::vector<std::string>& combatantsTags) {
  view_->ClearAllSlot();
  // An empty list still opens the panel, with the notice that no one is fighting.
  view_->SetNoOneBattingActive(combatantsTags.empty());
  std::vector<GuildWarCombatantCardData> cards;
  for (const std::string& tag : combatantsTags) {
    const SeenPlayerData seen = seenPlayers_->GetSeenPlayerByPTag(tag);
    cards.push_back(
        {tag, skins_->GetHeroHeadIconByAvatarID(seen.AvatarId), seen.Name, texts_->GetTextByKey("GuildWatchButton")});
  }
  view_->SetContent(cards);
  view_->Show();
}

void GuildWarCombatantsPresenter::Close() {
  view_->ClearAllSlot();
  view_->Hide();
}

}  // namespace zandrel
