// The arena's pictures: a banner for each rank, and the hints on the arena button.
#pragma once

#include "framework/files/sprite_table.h"

namespace zandrel {

class ArenaRankIconSettingTable : public SpriteTable {
 public:
  ArenaRankIconSettingTable()
      : SpriteTable("arena/rank_icons", "Not found ArenaRankIconSettingTable.- Type:{0}", LogLevelEnum::Warn) {}

  Sprite GetIcon(int rank) const { return Get(rank); }
};

enum class ArenaHintType { SelectHero, UpRank };
ENUM_NAMES(ArenaHintType, SelectHero, UpRank)

class ArenaHintIconSettingTable : public SpriteTable {
 public:
  ArenaHintIconSettingTable()
      : SpriteTable("arena/hint_icons", "Not found ArenaHintIconSetting.- Type:{0}", LogLevelEnum::Warn) {}

  Sprite GetHintIcon(ArenaHintType type) const { return Get(type); }
};

}  // namespace zandrel
