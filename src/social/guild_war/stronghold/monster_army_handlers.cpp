/*
 * Hooks the close and hero clicks before opening the army panel; a hero click opens that hero's
 * detail at the level the army gives it.
 */
#include "social/guild_war/stronghold/monster_army_handlers.h"

namespace zandrel {

void GuildWarMonsterArmyInfoHandler::OpenPanel(int areaId, int strongholdId) {
  presenter_->RegisterOnCloseButtonClick([this] { ClosePanel(); });
  presenter_->RegisterOnMonsterArmyDetailButtonClick([this](int heroId, int level) {
    heroDetail_->OpenPanel({.HeroID = heroId, .Type = HeroBagGroupType::Demo}, {.HeroLevel = level});
  });
  presenter_->OpenPanel(areaId, strongholdId);
}

}  // namespace zandrel
