/*
 * Copies a side's saved state into the value engine when a Fighter is built, and later gathers the
 * data that describes its current row. The engine's numbers are separate from Owner.State, so
 * changes to them during the fight don't reach the saved state by themselves.
 */
#include "devserver/battle/rules/fighter.h"

#include "battle/model/state/player_info.h"

namespace zandrel::devserver {

Fighter::Fighter(Side& owner, Lineup& lineup, PlayerBattleResultInfoData& values,
                 BattleResultSkillMethodPresenter& engine)
    : Owner(owner), Rows(lineup), Numbers(values), Methods(engine) {
  const PlayerBattleState& state = owner.State;
  Numbers.Hp.SetMax(static_cast<float>(state.MaxHP));
  Numbers.Hp.SetCurrentMax(static_cast<float>(state.CurrentMaxHP));
  // An immortal side gets its full MaxHP as the minimum: with a MaxHP of 500, the floor is 500
  // too.
  if (owner.IsImmortal) Numbers.Hp.SetMin(static_cast<float>(state.MaxHP));
  Numbers.Hp.SetAllValue(static_cast<float>(state.CurrentHP));
  Numbers.Shield.SetMax(static_cast<float>(state.MaxShield));
  Numbers.Shield.SetCurrentMax(static_cast<float>(state.CurrentMaxShield));
  Numbers.Shield.SetAllValue(static_cast<float>(state.CurrentShield));
  Numbers.PokerMana.SetMax(kLimits.ManaLimit);
  Numbers.PokerMana.SetAllValue(static_cast<float>(state.CurrentPokerMana));
  Numbers.SwitchPokerAmount.SetMax(kLimits.SwitchPokerLimit);
  Numbers.SwitchPokerAmount.SetAllValue(static_cast<float>(state.SwitchPokerCount));
  // Damage carries on from the saved total instead of starting at zero.
  Numbers.TotalDamage.SetAllValue(static_cast<float>(state.TotalDamage));
  Numbers.HasBloodMutation = owner.HasTeamBuff(TeamBuffType::TeamBuffBloodMutation);
  Numbers.HasFortifiedShield = owner.HasTeamBuff(TeamBuffType::TeamBuffFortifiedShield);
}

// Heroes and buffs are read from Owner.State at the time of the call, so the result is a snapshot
// for the row in Current.
PlayerRowInfo Fighter::RowInfo(int roundSeconds) const {
  PlayerInfoData player;
  player.MaxPokerMana = Owner.Info.MaxPokerMana;
  player.TeamAtk = Owner.Info.TeamAtk;
  player.TeamBuffs = Owner.State.TeamBuffs;
  player.HeroSlots = Owner.State.HeroSlots;
  player.PosBuffInfo = Owner.State.PosBuffInfo;
  PlayerRowInfo info = BuildPlayerRowInfo(player, Rows.Result, Current, roundSeconds);
  info.IsImmortalMonster = Owner.IsImmortal;
  return info;
}

}  // namespace zandrel::devserver
