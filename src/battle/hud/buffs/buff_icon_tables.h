// The icons of the buffs on a side and of those on a row.
#pragma once

#include "battle/model/effect_kinds.h"
#include "framework/files/sprite_table.h"

namespace zandrel {

class BuffIconSettingTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  BuffIconSettingTable() : SpriteTable("battle/buffs") {}
  Sprite GetIcon(BuffType type) const { return Get(type); }
};

class PosBuffIconSettingTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  PosBuffIconSettingTable() : SpriteTable("battle/pos_buffs") {}
  Sprite GetIcon(PosBuffType type) const { return Get(type); }
};

}  // namespace zandrel
