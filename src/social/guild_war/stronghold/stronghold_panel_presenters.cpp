/*
 * Fills and shows three panels from data looked up at the moment each one opens. The combatants'
 * panel turns player tags into cards, the army's panel takes its content from the map builder, and
 * the rune panel resolves the rune numbers of the stronghold's define. The combatants' and rune
 * panels get their fixed texts in SetUp, which therefore comes before opening.
 */
#include "social/guild_war/stronghold/stronghold_panel_presenters.h"

#include <algorithm>

#include "boosts/model/rune_tables.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"

namespace zandrel {

// The members fighting there.

void GuildWarCombatantsPresenter::SetUp() {
  view_->SetLocalization(texts_->GetTextByKey("GuildBattleMembersUnderFight"),
                         texts_->GetTextByKey("GuildBattleNoMembersFight"));
}

void GuildWarCombatantsPresenter::Open(const std::vector<std::string>& combatantsTags) {
  view_->ClearAllSlot();
  // An empty list still opens the panel, with the no-members notice on and no cards.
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

// The monster army and the runes.

void GuildWarMonsterArmyInfoPresenter::OpenPanel(int areaId, int strongholdId) {
  view_->SetLanguage(texts_->GetTextByKey("GuildBattleDemonArmyInfo"));
  view_->Show();
  const GuildWarMonsterArmyInfoViewInfo info = builder_->BuildMonsterArmyInfoViewInfo(areaId, strongholdId);
  // Each click handler must outlive this call, so info is captured by value. The stored callbacks
  // are read at click time, so one registered after opening is still used.
  view_->SetContent(
      info, [this, info] { onArcane_(info.ArcaneID, info.ArcaneLevel); },
      [this](const MonsterArmyViewInfo& hero) { onHero_(hero.HeroID, hero.HeroLevel); });
}

void StrongholdRuneListPresenter::SetUp() { view_->SetLocalization(texts_->GetTextByKey("GuildWarStrongholdRune")); }

void StrongholdRuneListPresenter::OpenPanel(int areaId, int strongholdId) {
  const StrongholdRuneDefine& runes = defines_->GetStrongholdDefine(areaId, strongholdId).StrongholdRuneDefine;
  StrongholdRuneListData data{
      texts_->GetTextByKey("GuildWatchOpponentParty"), texts_->GetTextByKey("GuildWatchOurParty"), {}, {}};
  // Each side keeps the define's order, and an empty list leaves that side without runes.
  for (int rune : runes.OpponentRunes) data.OppoRunes.push_back(runes_->GetPropertyData(rune));
  for (int rune : runes.SelfRunes) data.SelfRunes.push_back(runes_->GetPropertyData(rune));
  view_->Build(data);
  view_->Show();
}

}  // namespace zandrel
