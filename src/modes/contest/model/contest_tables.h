// The contest's pictures: the badge of each contest level.
#pragma once

#include "framework/files/sprite_table.h"

namespace zandrel {

class ContestBattleLvIconTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  ContestBattleLvIconTable()
      : SpriteTable("modes/contest_levels", "Not found ContestBattleLvIconTable.- Lv:{0}", LogLevelEnum::Warn) {}

  Sprite GetIcon(int contestLv) const { return Get(contestLv); }
};

}  // namespace zandrel
