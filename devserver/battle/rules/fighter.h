// One side of the local server's battle while a round is fought: its rows, its numbers in the client's value engine,
// and what the round leaves behind.
#pragma once

#include <vector>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/values/replay_values.h"
#include "battle/result/engine/value_engine.h"
#include "devserver/battle/rules/battle.h"
#include "devserver/battle/rules/lasting_effects.h"
#include "devserver/battle/rules/rows.h"

namespace zandrel::devserver {

struct Fighter {
  Fighter(Side& owner, Lineup& lineup, PlayerBattleResultInfoData& values, BattleResultSkillMethodPresenter& engine);

  RowResult& Row() { return At(Rows.Result.RowResults, Current); }
  const std::vector<Casting>& Castings() const { return At(Rows.Castings, Current); }
  const RowTweenInfo& Totals() const { return Numbers.RowTweenInfo; }
  const std::vector<PositionBuff>& RowBuffs() const { return Owner.State.PosBuffInfo.RowState(Current); }
  bool HasRowBuff(PosBuffType type) const { return PosBuffParser::CheckHasPosBuffByType(RowBuffs(), type); }
  float Health() const { return Numbers.Hp.GetCurrent() + Numbers.Shield.GetCurrent(); }

  bool IsParalysed() {
    return HasRowBuff(PosBuffType::Paralysis) ||
           HeroSlotParseTool::IsHeroHasBuff(Row().HeroSlot, SlotBuffType::BuffParalysis);
  }

  void Credit(HeroAchievementType deed, int amount) {
    if (amount > 0) Owner.Deeds[{Row().HeroSlot.Hero.HeroID, deed}] += amount;
  }

  // Spends the mana of a passive arcane of this kind, if the side carries it and it is charged.
  bool Trigger(ArcaneSkillType kind, ArcaneActivateTimingType timing) {
    if (Owner.Arcane.SkillType != kind || Owner.State.LockArcane > 0 ||
        ToInt(Numbers.PokerMana.GetCurrent()) < Owner.Info.MaxPokerMana) {
      return false;
    }
    Rows.Result.ArcaneRecord = {timing, kind, Owner.Arcane.EffectValue};
    Methods.DecMaxAdditionPokerManaOnce();
    return true;
  }

  PlayerRowInfo RowInfo(int roundSeconds) const;

  Side& Owner;
  Lineup& Rows;
  PlayerBattleResultInfoData& Numbers;
  BattleResultSkillMethodPresenter& Methods;
  RowType Current = RowType::FirstRow;
  Aftermath After;
};

}  // namespace zandrel::devserver
