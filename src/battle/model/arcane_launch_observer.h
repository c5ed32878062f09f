// How the replay has a passive arcane light up on its player's panel.
#pragma once

#include "app/model/sides_and_rows.h"
#include "engine/base/callback.h"

namespace zandrel {

struct ArcaneLaunchObserver {
  static constexpr bool kAutoBind = true;

  Callback<PlayerType> PlayLaunchEffect;
};

}  // namespace zandrel
