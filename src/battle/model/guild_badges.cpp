/*
 * Reads the guild badges from a data asset once, on construction, and answers from that list
 * afterwards. The list keeps the asset's order, so reordering the asset reorders the picker too.
 */
#include "battle/model/guild_badges.h"

#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"

namespace zandrel {

GuildBadgeArtistSettingTable::GuildBadgeArtistSettingTable() {
  const Fields asset = DataAsset("social/guild_badges");
  defaultBadge_ = asset.Sprite("default");
  monsterArmyBadge_ = asset.Sprite("monsterArmy");
  for (const Fields& badge : asset.List("badges")) settings_.push_back({badge.Int("id"), badge.Sprite("sprite")});
}

std::vector<std::pair<int, Sprite>> GuildBadgeArtistSettingTable::GetBadges() const {
  std::vector<std::pair<int, Sprite>> badges;
  // Builds a new list on each call, so a caller can change its own without touching the table.
  for (const GuildBadgeArtistSetting& setting : settings_) badges.emplace_back(setting.BadgeId, setting.GuildBadge);
  return badges;
}

Sprite GuildBadgeArtistSettingTable::GetGuildBadge(int badgeId) const {
  if (const auto* setting = FindBy(settings_, &GuildBadgeArtistSetting::BadgeId, badgeId)) return setting->GuildBadge;
  LogWarn("Not found GuildBadgeArtist Setting GuildBadge. badgeId : " + std::to_string(badgeId));
  return defaultBadge_;
}

}  // namespace zandrel
