/*
 * Fills the monster army panel from prepared info: the arcane's icon and level, one slot per
 * monster and one row per rule. Each slot gets a click callback that carries its own monster, so a
 * click reaches the caller with the data of the slot it came from.
 */
#include "social/guild_war/stronghold/monster_army_views.h"

namespace zandrel {

REGISTER_VIEW(MonsterArmyInfoSlotView)
REGISTER_VIEW(GuildWarMonsterArmyInfoView)

// The monster army.

void MonsterArmyInfoSlotView::SetInfo(const MonsterArmyViewInfo& info, Callback<> onClick) {
  info_->RegisterOnClick(std::move(onClick));
  head_->SetSprite(info.HeadIcon);
  frame_->SetSprite(info.AvatarFrame);
  skill_->SetSprite(info.SkillIcon);
  multiSkill_->SetActive(info.IsMultiSkill);
  level_->SetText(info.LvText);
}

void GuildWarMonsterArmyInfoView::SetContent(const GuildWarMonsterArmyInfoViewInfo& info, Callback<> onArcane,
                                             Callback<const MonsterArmyViewInfo&> onHero) {
  arcane_->SetSprite(info.ArcaneIcon);
  arcaneLevel_->SetText(info.ArcaneLvText);
  arcaneButton_->RegisterOnClick(std::move(onArcane));
  heroes_.Show(info.MonsterArmyViewInfos, [onHero](MonsterArmyInfoSlotView& slot, const MonsterArmyViewInfo& hero) {
    // The monster and the callback are both captured by value, so a later click does not depend on
    // the info given to SetContent.
    slot.SetInfo(hero, [onHero, hero] { onHero(hero); });
  });
  rules_.Show(info.Rules, [](GuildWarRuleSlotView& row, const std::string& rule) { row.SetRule(rule); });
}

}  // namespace zandrel
