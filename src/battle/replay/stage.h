// Where things stand during a replay, measured from the middle of the stage. The two halves mirror each other.
#pragma once

#include "app/model/sides_and_rows.h"
#include "engine/base/math.h"

namespace zandrel {

struct ReplayStage {
  // The sign of y in a player's half. Templates take it as their parameter `up`.
  static constexpr float Up(PlayerType player) { return player == PlayerType::Self ? -1 : 1; }
  // The middle of the row's hero, who is 176×228.
  static Vec2 HeroPlace(PlayerType player) { return {0, 372 * Up(player)}; }
};

}  // namespace zandrel
