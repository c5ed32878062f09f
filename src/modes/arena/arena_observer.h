// What the arena's panels ask of one another and of the lobby. The facade and the scene fill these in.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

struct ArenaObserver {
  static constexpr bool kAutoBind = true;

  Callback<> OnArenaPanelOpened;
  Callback<> OnArenaPanelClosed;
  Callback<int> OpenHeroDetailPanel;  // The hero's id.
  Callback<int> OpenInfoPanel;        // The rank.
  Callback<int> OpenSelectHeroPanel;  // The claim index.
  Callback<int, int> ClaimReward;     // The claim index, and which of the two heroes was chosen.
};

}  // namespace zandrel
