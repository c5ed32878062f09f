// The result panel of a battle that ended while the player was cut off: the battle's own, on the lobby's canvas.
#pragma once

#include "battle/widgets/game_result.h"

namespace zandrel {

class ReissueBattleResultView : public GameResultView {};

}  // namespace zandrel
