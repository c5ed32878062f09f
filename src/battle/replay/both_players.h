// Many steps of the replay run for both players at once, and the next one waits for the slower.
#pragma once

#include "battle/result/skill_handler_base.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class PlayerBattleInfoParser;
class PlayerBattleResultInfoTweenGroup;

// A callback for each of two steps that run side by side; the second call runs `next`.
Callback<> WhenBothAreDone(Callback<> next);

// Runs `startTween` for Self, then for the opponent, and `next` when both tweens are over.
void TweenBoth(PlayerBattleResultInfoTweenGroup& tweens, const Callback<PlayerType>& startTween, Callback<> next);
// The same for the players who take part; the others count as done.
void TweenThose(PlayerBattleResultInfoTweenGroup& tweens, PerPlayer<bool> takesPart,
                const Callback<PlayerType>& startTween, Callback<> next);

// A phase without views of its own: it waits, and moves the players' values.
class TweeningPhaseHandler : public SkillHandlerBase {
 public:
  void Initialize() override { ForceQuit(); }
  void ForceQuit() override { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 protected:
  // Ends the phase, by way of a death if there has been one.
  void Finish_() const;

  Inject<PlayerBattleInfoParser> parser_;
  Inject<PlayerBattleResultInfoTweenGroup> tweens_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
