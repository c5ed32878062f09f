// The evolution states of a deck's slots, and the text in which they travel: "0_1_0_...".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/protocols/common/loadout.h"

namespace zandrel {

inline constexpr int kDeckSlotCount = 13;
inline constexpr int kLeaderSlot = 0;

struct HeroTransStateConvertor {
  using States = std::vector<HeroTransState>;

  // Always one state for each slot; what cannot be read is Normal.
  static States ConvertToEnum(std::string_view text);
  // Empty unless there is one state for each slot.
  static std::string ConvertToString(const States& states);
  static States GetDefaultStates() { return States(kDeckSlotCount, HeroTransState::Normal); }
  static std::string GetDefaultStatesString() { return ConvertToString(GetDefaultStates()); }
  // A plain copy if there is no such index.
  static States GetNewStates(States states, HeroTransState state, int index);
};

}  // namespace zandrel
