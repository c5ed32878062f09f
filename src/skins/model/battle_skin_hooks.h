// What the skins ask of the battle whose cards they draw. The battle fills it at set-up.
#pragma once

#include <functional>

#include "app/model/sides_and_rows.h"
#include "skins/model/player_skins.h"

namespace zandrel {

struct BattleSkinHooks {
  static constexpr bool kAutoBind = true;

  // Filled by the battle's state from the room's players: the card skin that a side uses.
  std::function<int(PlayerType side)> PokerSkinOf = [](PlayerType) { return kDefaultBattleSkinId; };
};

}  // namespace zandrel
