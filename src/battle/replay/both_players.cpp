/*
 * Starts a step for both players and goes on when a shared count says both are done; a player who
 * sits out is counted at once.
 */
#include "battle/replay/both_players.h"

#include <memory>

#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"

namespace zandrel {

Callback<> WhenBothAreDone(Callback<> next) {
  // Copies of the callback share one count through the pointer.
  return [next = std::move(next), doneCount = std::make_shared<int>(0)] {
    if (++*doneCount == kPlayerCount) next();
  };
}

void TweenBoth(PlayerBattleResultInfoTweenGroup& tweens, const Callback<PlayerType>& startTween, Callback<> next) {
  TweenThose(tweens, {true, true}, startTween, std::move(next));
}

void TweenThose(PlayerBattleResultInfoTweenGroup& tweens, PerPlayer<bool> takesPart,
                const Callback<PlayerType>& startTween, Callback<> next) {
  const Callback<> done = WhenBothAreDone(std::move(next));
  for (const PlayerType player : kPlayerTypes) {
    if (takesPart[player]) {
      // Registered first, in case the tween ends inside startTween. With nobody taking part, next
      // runs before this returns.
      tweens.RegisterOnTweenOver(player, done);
      startTween(player);
    } else {
      done();
    }
  }
}

void TweeningPhaseHandler::Finish_() const {
  parser_->CheckAnyPlayerDead() ? phase_.OnAnyPlayerDead() : phase_.OnOver();
}

}  // namespace zandrel
