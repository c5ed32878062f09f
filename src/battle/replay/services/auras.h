// The auras of the heroes that stayed in the hand, and what they are worth this round.
#pragma once

#include <vector>

#include "battle/model/values/replay_values.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerInfoProtocolModel;
class RoundBattleResultProtocolModel;

class AuraRecorder {
 public:
  // Records both players anew from the stored result.
  void Reset();
  // NoAura and 0 for an aura that the player lacks.
  AuraDetail GetAuraDetail(PlayerType player, AuraType type) const;

 private:
  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
  PerPlayer<std::vector<AuraDetail>> auraDetails_;
};

}  // namespace zandrel
