// Many steps of the replay run for both players at once, and the next one waits for the slower.
#pragma once

#include "battle/model/sides_and_rows.h"
#include "engine/base/callback.h"

namespace zandrel {

class PlayerBattleResultInfoTweenGroup;

// A callback to run once for each player; the second call runs `next`.
Callback<> WhenBothAreDone(Callback<> next);

// Runs `startTween` for Self, then for the opponent, and `next` when both tweens are over.
void TweenBoth(PlayerBattleResultInfoTweenGroup& tweens, const Callback<PlayerType>& startTween, Callback<> next);
// The same for the players who take part; the others count as done.
void TweenThose(PlayerBattleResultInfoTweenGroup& tweens, PerPlayer<bool> takesPart,
                const Callback<PlayerType>& startTween, Callback<> next);

}  // namespace zandrel
