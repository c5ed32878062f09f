// The tags of the bag's skin page, one a kind of skin.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

enum class SkinTagType { Poker, SkillBoard, BattleInfoBg };
ENUM_NAMES(SkinTagType, Poker, SkillBoard, BattleInfoBg)

}  // namespace zandrel
