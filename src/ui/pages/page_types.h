// The lobby's five pages, from left to right, and how they move.
#pragma once

#include "framework/records/enum_names.h"

namespace zandrel {

enum class ScrollScreenSlotType { Store, Bag, Lobby, Community, Challenge };
ENUM_NAMES(ScrollScreenSlotType, Store, Bag, Lobby, Community, Challenge)

inline constexpr int kPageAmount = 5;

struct ScrollingPageSetting {
  // The share of the remaining way that a glide covers in a second, and its smallest step in stage units.
  float MoveSpeed = 8;
  float MinimumPerFrameMoveSpeed = 6;
  ScrollScreenSlotType DefaultPageIndex = ScrollScreenSlotType::Lobby;
};

}  // namespace zandrel
