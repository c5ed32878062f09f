/*
 * Builds a stronghold's army from its area and stronghold ids and routes clicks on its arcane and
 * heroes to the registered actions.
 */
#include "social/guild_war/stronghold/monster_army_presenters.h"

#include "framework/localization/localization.h"

namespace zandrel {

void GuildWarMonsterArmyInfoPresenter::OpenPanel(int areaId, int strongholdId) {
  view_->SetLanguage(texts_->GetTextByKey("GuildBattleDemonArmyInfo"));
  view_->Show();
  const GuildWarMonsterArmyInfoViewInfo info = builder_->BuildMonsterArmyInfoViewInfo(areaId, strongholdId);
  // The arcane action keeps its own copy of info, which is local to this call.
  view_->SetContent(
      info, [this, info] { onArcane_(info.ArcaneID, info.ArcaneLevel); },
      [this](const MonsterArmyViewInfo& hero) { onHero_(hero.HeroID, hero.HeroLevel); });
}

}  // namespace zandrel
