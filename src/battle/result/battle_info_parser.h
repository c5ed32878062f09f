// Questions that the replay asks between blows: who is dead or about to be, and what the facts of a row are.
#pragma once

#include "battle/result/engine/engine_io.h"
#include "framework/inject/inject.h"

namespace zandrel {

class PlayerBattleResultInfoData;
class PlayerBattleResultInfoModel;
class PlayerInfoProtocolModel;
class RoundBattleResultProtocolModel;

// Answers from what the panels show. An immortal monster dies when its stronghold's occupancy is used up.
class PlayerBattleInfoParser {
 public:
  float GetPlayerRemainHp(PlayerType player) const;
  bool CheckIsBigHurt(PlayerType player, float atk) const;
  // The player absorbs the general attack of this row.
  bool IsGeneralAtkUseless(PlayerType player) const;
  bool NeedPlayAbsorbTransProcess(PlayerType player) const;
  bool IsHasPierceEffect(PlayerType player) const;
  bool CurseBuffWork(PlayerType player) const;

  bool CheckAnyPlayerDead() const;
  // Of the hurt that is being shown.
  bool CheckGetHurtWillBeDead(PlayerType player) const;
  bool IsFinalAttack(PlayerType attacker, float atk, bool ignoreShield) const;

 private:
  const PlayerBattleResultInfoData& Info_(PlayerType player) const;
  bool IsStrongholdTaken_(PlayerType player, double totalDamage) const;

  Inject<PlayerBattleResultInfoModel> values_;
  Inject<PlayerInfoProtocolModel> playerInfo_;
};

class RowBattleInfoBuilder {
 public:
  RowBattleInfo BuildRowBattleData(PlayerType selfType, RowType row) const;

 private:
  PlayerRowInfo BuildPlayerRowInfo_(PlayerType player, RowType row) const;

  Inject<PlayerInfoProtocolModel> playerInfo_;
  Inject<RoundBattleResultProtocolModel> result_;
};

}  // namespace zandrel
