/*
 * Answers the replay's questions about life and death from the values on the panels, and gathers
 * the facts of a row for both sides. The death checks rest on two readings of a tweened value: the
 * current one, which the panel shows now, and the target, to which it is moving. They combine the
 * loss of life with a second way to die, the stronghold rule for immortal monsters. The row
 * builder works apart from this, on the round's result and the player info.
 */
#include "battle/result/battle_info_parser.h"

#include <algorithm>
#include <cmath>

#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/replay_values.h"

namespace zandrel {
namespace {

// The share must be exceeded: with a maximum life of 1000, a hurt of 300 is not big and 301 is.
constexpr float kBigHurtShare = 0.3f;

// A floor above 0 keeps the player alive.
bool CanDie(const PlayerBattleResultInfoData& info) { return info.Hp.GetMin() <= 0; }

}  // namespace

float PlayerBattleInfoParser::GetPlayerRemainHp(PlayerType player) const { return Info_(player).Hp.GetCurrent(); }

bool PlayerBattleInfoParser::CheckIsBigHurt(PlayerType player, float atk) const {
  return std::abs(atk / Info_(player).Hp.GetCurrentMax()) > kBigHurtShare;
}

bool PlayerBattleInfoParser::IsGeneralAtkUseless(PlayerType player) const {
  return Info_(player).RowActiveSkillRecord.IsAbsorbActive;
}

bool PlayerBattleInfoParser::NeedPlayAbsorbTransProcess(PlayerType player) const {
  const RowTweenInfo& row = Info_(player).RowTweenInfo;
  return row.AbsorbToHp.GetCurrent() > 0 || row.AbsorbToShield.GetCurrent() > 0;
}

bool PlayerBattleInfoParser::IsHasPierceEffect(PlayerType player) const { return Info_(player).HasPierceEffect; }

bool PlayerBattleInfoParser::CurseBuffWork(PlayerType player) const { return Info_(player).WorkBuff.CurseBuff; }

// Life counts as it is shown now, while the stronghold is judged by the total damage that is still
// being counted up to.
bool PlayerBattleInfoParser::CheckAnyPlayerDead() const {
  return std::ranges::any_of(kPlayerTypes, [this](PlayerType player) {
    return GetPlayerRemainHp(player) <= 0 || IsStrongholdTaken_(player, Info_(player).TotalDamage.GetTarget());
  });
}

bool PlayerBattleInfoParser::CheckGetHurtWillBeDead(PlayerType player) const {
  const PlayerBattleResultInfoData& info = Info_(player);
  return (CanDie(info) && info.Hp.GetTarget() <= 0) || IsStrongholdTaken_(player, info.TotalDamage.GetTarget());
}

// Foresees a blow that has not been applied yet, so it starts from current values. With 100 life
// and 30 shield, an attack of 120 is not final, but it is when the shield is ignored.
bool PlayerBattleInfoParser::IsFinalAttack(PlayerType attacker, float atk, bool ignoreShield) const {
  const PlayerType injured = PlayerTypeConverter::GetEnemy(attacker);
  const PlayerBattleResultInfoData& info = Info_(injured);
  const float shield = ignoreShield ? 0 : info.Shield.GetCurrent();
  if (CanDie(info) && atk >= info.Hp.GetCurrent() + shield) return true;

  const double lifeDamage = ToInt(shield > 0 ? std::max(atk - shield, 0.f) : atk);
  return IsStrongholdTaken_(injured, lifeDamage + ToInt(info.TotalDamage.GetCurrent()));
}

const PlayerBattleResultInfoData& PlayerBattleInfoParser::Info_(PlayerType player) const {
  return values_->GetPlayerInfo(player);
}

// Other players stop at the first test, so total damage alone never ends the battle for them.
bool PlayerBattleInfoParser::IsStrongholdTaken_(PlayerType player, double totalDamage) const {
  return playerInfo_->CheckPlayerIsImmortalMonster(player) &&
         playerInfo_->GetStrongholdRemainOccupancyRate(ToInt(totalDamage)) < 1;
}

// Self and enemy are relative to selfType, so passing the other player swaps the two sides.
RowBattleInfo RowBattleInfoBuilder::BuildRowBattleData(PlayerType selfType, RowType row) const {
  return {.RowType = row,
          .SelfRowInfo = BuildPlayerRowInfo_(selfType, row),
          .EnemyRowInfo = BuildPlayerRowInfo_(PlayerTypeConverter::GetEnemy(selfType), row),
          .Round = result_->GetRoundCount(),
          .MaxRound = playerInfo_->GetMaxRound()};
}

PlayerRowInfo RowBattleInfoBuilder::BuildPlayerRowInfo_(PlayerType player, RowType row) const {
  PlayerRowInfo info = BuildPlayerRowInfo(playerInfo_->GetPlayerInfo(player), result_->GetRoundResultEnd(player), row,
                                          playerInfo_->GetRoundSeconds());
  info.IsImmortalMonster = playerInfo_->CheckPlayerIsImmortalMonster(player);
  return info;
}

}  // namespace zandrel
