/*
 * Gathers one player's side of a row from the round's result and the player's start-of-round data
 * into a single value that the effect methods read.
 */
#include "battle/result/engine/engine_io.h"

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "engine/base/checked.h"

namespace zandrel {

PlayerRowInfo BuildPlayerRowInfo(const PlayerInfoData& player, const RoundResult& result, RowType row,
                                 int roundSeconds) {
  const RowResult& rowResult = At(result.RowResults, row);
  const HeroSlot& hero = rowResult.HeroSlot;
  // The row result and team buffs are copied in. Remaining and passed time add up to the round's
  // length: with 30 seconds and 12 left, 18 have passed. IsImmortalMonster isn't named here and so
  // starts as false.
  return {
      .RowResult = rowResult,
      .RevengeValue = HeroSlotParseTool::GetHeroBuffValueByAddMethod(hero, SlotBuffType::BuffRevenge),
      .HasCurseAmount = HeroSlotParseTool::GetHeroBuffValueByAddMethod(hero, SlotBuffType::BuffCurse),
      .BenchHasCurseAmount = ToInt(HeroSlotParseTool::GetPlayerCurseCount(player, result, false)),
      .HasBurnPosBuff = PosBuffParser::CheckRowHasPositionBuffsByType(result.PosBuffInfo, row, PosBuffType::Burn),
      .RowHasCurse = HeroSlotParseTool::IsHeroHasBuff(hero, SlotBuffType::BuffCurse),
      .RemainingDeployTime = result.RemainSeconds,
      .DeployPassedTime = ToInt(static_cast<double>(roundSeconds) - result.RemainSeconds),
      .TeamBuffs = player.TeamBuffs,
      .TeamAtk = player.TeamAtk,
      .MaxPokerMana = player.MaxPokerMana,
  };
}

}  // namespace zandrel
