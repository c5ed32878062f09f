// The badges that guilds choose from.
#pragma once

#include <utility>
#include <vector>

#include "engine/sprites/sprite.h"

namespace zandrel {

struct GuildBadgeArtistSetting {
  int BadgeId = 0;
  Sprite GuildBadge;
};

class GuildBadgeArtistSettingTable {
 public:
  static constexpr bool kAutoBind = true;

  GuildBadgeArtistSettingTable();

  // An unknown id is logged and gives the default badge.
  Sprite GetGuildBadge(int badgeId) const;
  Sprite GetDefaultBadge() const { return defaultBadge_; }
  // Of the opponent in a guild war.
  Sprite GetMonsterArmyBadge() const { return monsterArmyBadge_; }
  // In the order of the badge picker.
  std::vector<std::pair<int, Sprite>> GetBadges() const;

 private:
  Sprite defaultBadge_;
  Sprite monsterArmyBadge_;
  std::vector<GuildBadgeArtistSetting> settings_;
};

}  // namespace zandrel
