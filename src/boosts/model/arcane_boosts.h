// What the arcanes ask of the modes that lend them. Each mode fills its own at set-up.
#pragma once

#include <functional>
#include <vector>

#include "net/protocols/common/loadout.h"

namespace zandrel {

struct ArcaneBoostHooks {
  static constexpr bool kAutoBind = true;

  // Filled by the contest from its state: the boosts of its season, not those of its decks.
  std::function<std::vector<BoostedArcane>()> ContestBoostArcanes = [] { return std::vector<BoostedArcane>(); };
};

}  // namespace zandrel
