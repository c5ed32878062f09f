// The challenges' icons.
#pragma once

#include "framework/files/sprite_table.h"

namespace zandrel {

// content/data/modes/challenge_icons.xml: a challenge's icon by its `IconID`, and a default for any other.
class ChallengeIconTable : public SpriteTable {
 public:
  static constexpr bool kAutoBind = true;

  ChallengeIconTable() : SpriteTable("modes/challenge_icons", "No challenge icon {0}", LogLevelEnum::Warn) {}
  Sprite GetIcon(int iconId) const { return Get(iconId); }
};

}  // namespace zandrel
