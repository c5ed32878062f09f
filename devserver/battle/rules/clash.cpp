/*
 * Resolves one round: the three rows in turn, then the curse arcane, then the strike, until a side
 * dies. Two Fighters, one for each player, act through engines that share one set of values.
 * Engine calls set targets and Settle_ moves the current values there, so a step that reads a
 * result has to come after a settle. At the end Judge_ decides whether the battle is over, and
 * Close_ writes the numbers back to the sides and the round's results.
 */
#include "devserver/battle/rules/clash.h"

#include <algorithm>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/state/player_info.h"
#include "battle/model/values/replay_values.h"
#include "battle/result/engine/value_engine.h"
#include "devserver/battle/rules/fighter.h"

namespace zandrel::devserver {
namespace {

using Values = PlayerBattleResultInfoData;
using Engine = BattleResultSkillMethodPresenter;

// SufferCursesAndAuras_ goes through these alone, so the aura that raises attack isn't applied
// there.
constexpr AuraType kValueAuras[] = {AuraType::AuraAddSwitchCard, AuraType::AuraAddMana,
                                    AuraType::AuraAddOppoCurseRandomHero, AuraType::AuraAddSelfCurseRandomHero,
                                    AuraType::AuraAddRevenge};

float Whole(float value) { return static_cast<float>(ToInt(value)); }

// An enhancement drops the fraction of the total that it multiplies.
float Enhanced(const TweeningFloat& total, float factor) {
  // At factor 1 the fraction stays: a total of 10.6 remains 10.6, while a factor of 1.5 makes it
  // 15. Callers that need a whole number wrap the result in Whole.
  return factor == 1 ? total.GetCurrent() : factor * Whole(total.GetCurrent());
}

class Clash {
 public:
  // The listeners capture `this`, so a Clash has to stay where it was built.
  explicit Clash(Battle& battle) : battle_(battle) { Listen_(); }

  // A death skips the rest of the fighting, but judging and closing still run.
  std::vector<RoundResult> Fight() {
    for (const RowType row : kRowTypes) {
      if (!IsAnyDead_()) FightRow_(row);
    }
    if (!IsAnyDead_()) CurseByArcane_();
    if (!IsAnyDead_()) Strike_();
    Judge_();
    for (Fighter& fighter : fighters_) Close_(fighter);
    // Close_ fills in the final numbers, so the results are copied after it.
    return {lineups_[0].Result, lineups_[1].Result};
  }

 private:
  // Compares addresses, so it needs one of fighters_ itself; a copy would count as the second
  // fighter.
  Fighter& Enemy_(const Fighter& fighter) { return fighters_[&fighter == &fighters_[0] ? 1 : 0]; }

  // Where the client would wait for its tweens.
  void Settle_() {
    // Moves both sides' values, whichever side the last step touched.
    for (Values& values : values_) values.SetAllValueToTarget();
  }

  bool IsDead_(const Fighter& fighter) const {
    const BattleStrongholdState& stronghold = battle_.Setup.Stronghold;
    // An ordinary side dies at 0 life. An immortal one falls when the damage it has taken in total
    // reaches the stronghold's remaining occupancy: with 5000 left, 4999 isn't enough and 5000 is.
    // An infinite stronghold doesn't fall.
    if (!fighter.Owner.IsImmortal) return fighter.Numbers.Hp.GetCurrent() <= 0;
    return !stronghold.IsInfiniteStrongHold &&
           ToInt(fighter.Numbers.TotalDamage.GetCurrent()) >= stronghold.StrongholdRemainOccupancy;
  }
  bool IsAnyDead_() const { return IsDead_(fighters_[0]) || IsDead_(fighters_[1]); }

  // The engine knows which buffs get past a ward, and how large they come out.
  void Listen_() {
    engines_.Sinks.OnGetBuff = [this](PlayerType player, BuffType type, float value) {
      // The sink hears the buff but not the effect behind it, so aim and duration come from
      // casting_. The grant is noted in After, which CloseRound gets once the round is done.
      At(fighters_, player).After.Grants.push_back({type, value, AimOf(casting_.Effect.EffectType), casting_.Rounds});
    };
    engines_.Sinks.OnGetPosBuff = [this](PlayerType player, const SkillEffect& effect, PosBuffType type) {
      Fighter& fighter = At(fighters_, player);
      const int row = static_cast<int>(fighter.Current);
      std::vector<PendingBuff>& granted = fighter.Rows.Result.PosBuffInfo.Record;
      // Rows count from 0 and row positions from 1 here, so the first row is noted as row 0 at
      // position 1.
      granted.push_back({row,
                         effect.ApplySelf,
                         static_cast<RowPositionType>(row + 1),
                         casting_.Rounds,
                         type,
                         effect.EffectValue,
                         {row}});
    };
    // Credits the hero in the row being fought. Revenge is gathered apart, and Close_ adds the
    // round's damage to it.
    engines_.Sinks.OnNumber = [this](const FloatingNumber& number) {
      Fighter& fighter = At(fighters_, number.Player);
      if (number.Type == BuffNumberType::AddHp) fighter.Credit(HeroAchievementType::Heal, number.Value);
      if (number.Type == BuffNumberType::AddShield) fighter.Credit(HeroAchievementType::Shield, number.Value);
      if (number.Type == BuffNumberType::AddMana) fighter.Credit(HeroAchievementType::Mana, number.Value);
      if (number.Type == BuffNumberType::AddRevenge) fighter.After.Revenge += number.Value;
    };
    for (Fighter& fighter : fighters_) {
      // Notes that a cleanse happened and of which kind, for CloseRound to act on.
      fighter.Methods.RegisterOnCleanseBuff([&fighter](PlayerType, bool isPositive) {
        (isPositive ? fighter.After.LosesBuffs : fighter.After.LosesDebuffs) = true;
      });
    }
  }

  void ResetRowData_() {
    for (Fighter& fighter : fighters_) {
      fighter.Methods.ResetRowData();
      fighter.Numbers.ResetRowData();
    }
  }

  void FightRow_(RowType row) {
    BeginRow_(row);
    // Curses and auras strike once a round, before the first row's fight, and can end it.
    if (row == RowType::FirstRow) SufferCursesAndAuras_();
    if (IsAnyDead_()) return;
    for (Fighter& fighter : fighters_) MeetRowBuffs_(fighter);
    if (IsAnyDead_()) return;
    CastSkills_();
    // Skills are cast whoever wins the row, but an exchange needs a winner, so a drawn row has
    // none.
    for (Fighter& fighter : fighters_) {
      if (fighter.Row().BattleResult == BattleResult::Win) Exchange_(fighter, Enemy_(fighter));
    }
    for (Fighter& fighter : fighters_) fighter.Row().IsDead = IsDead_(fighter);
  }

  void BeginRow_(RowType row) {
    ResetRowData_();
    // Both fighters must be on the new row before the next loop, as SetRowResult is given the
    // enemy's row as well.
    for (Fighter& fighter : fighters_) fighter.Current = row;
    const int seconds = battle_.Setup.RoundSeconds;
    for (Fighter& fighter : fighters_) {
      fighter.Numbers.ResetRowActiveSkillRecord();
      fighter.Numbers.GeneralAtk.SetAllValue(static_cast<float>(fighter.Row().HeroAttack.HeroAtk));
      fighter.Methods.SetRowResult(
          {row, fighter.RowInfo(seconds), Enemy_(fighter).RowInfo(seconds), battle_.Round, battle_.Setup.MaxRound});
    }
  }

  void SufferCursesAndAuras_() {
    for (Fighter& fighter : fighters_) {
      // Curses are taken before auras, and nothing is settled in between, so both sides meet them
      // under the same conditions.
      const float curses = HeroSlotParseTool::GetTotalHeroCurseCount(fighter.Rows.Bench);
      if (curses > 0) fighter.Methods.StartGetHurtByCurse(curses);
    }
    for (Fighter& fighter : fighters_) {
      for (const AuraType aura : kValueAuras) {
        if (!AuraParseTool::HasAnyHeroGetAura(fighter.Rows.Bench, aura)) continue;
        // The kind of aura decides whom it touches, not the hero that bears it.
        Fighter& target = AuraParseTool::NeedApplyToSelf(aura) ? fighter : Enemy_(fighter);
        target.Methods.AddAuraValue(aura, AuraParseTool::CalculateAllHeroesAuraValue(fighter.Rows.Bench, aura));
      }
    }
    // Totals wait until both sides' auras are in, since either side can add to the other's values.
    for (Fighter& fighter : fighters_) {
      fighter.Methods.StartTriggerGetBuffs();
      fighter.Methods.CalculateTotalValueBeforeStartTween();
    }
    Settle_();
  }

  void MeetRowBuffs_(Fighter& fighter) {
    RowResult& row = fighter.Row();
    if (row.HeroAttack.RowRelayMulti != 1)
      fighter.Methods.CalculateGeneralAtkMultiplyValue(row.HeroAttack.RowRelayMulti);
    // The relay has to be settled first, or RelayedHeroAtk would record the attack without it.
    Settle_();
    row.HeroAttack.RelayedHeroAtk = ToInt(fighter.Numbers.GeneralAtk.GetCurrent());
    if (fighter.HasRowBuff(PosBuffType::Burn)) {
      // Burns add up before the enhancement: a total of 80 at a multiplier of 1.5 hurts for 120.
      const float burn = PosBuffParser::GetPositionBuffTotalValueByType(fighter.RowBuffs(), PosBuffType::Burn);
      fighter.Methods.StartGetHurtByPosBuff(burn * row.SkillEnhance.BurnDamageMulti, PosBuffType::Burn);
    }
    // A barrier laid on the row and one from the appended skill start the same effect, once even
    // if both are there.
    if (fighter.HasRowBuff(PosBuffType::Barrier) ||
        row.AppendSkill.EffectType == EffectType::PhysicalDamageResistance) {
      fighter.Methods.StartBarrierSkill();
    }
    Settle_();
  }

  void CastSkills_() {
    // Clears what curses, burns and barriers left in the row's data, so that the skills start from
    // fresh totals.
    ResetRowData_();
    for (Fighter& fighter : fighters_) {
      // Both sides' starting data is recorded before the first skill is cast, because a cast can
      // change either side.
      fighter.Numbers.RecordInitialData(fighter.Row());
      if (fighter.Row().AppendSkill.EffectType == EffectType::PierceAttack) fighter.Methods.StartAppendPierceAttack();
    }
    for (Fighter& caster : fighters_) CastSkill_(caster);
    // Both fighters finish one step before either begins the next, so neither gains by going
    // first. Mana is converted before the totals are taken.
    for (const auto step : {&Engine::StartTransValueToMana, &Engine::CalculateTotalValueBeforeStartTween}) {
      for (Fighter& fighter : fighters_) (fighter.Methods.*step)();
    }
    Settle_();
    // These build on one another, so each is settled before the next: cleansing, then raised
    // maximums, then lowered ones.
    for (const auto step : {&Engine::StartCleanseBuff, &Engine::StartAddMaxValue, &Engine::StartDecMaxValue}) {
      for (Fighter& fighter : fighters_) (fighter.Methods.*step)();
      Settle_();
    }
  }

  // One effect at a time, so that each buff is heard of together with the effect that gave it.
  void CastSkill_(Fighter& caster) {
    // Counts one activation for the row, however many effects the skill has.
    caster.Credit(HeroAchievementType::SkillActiveTimes, caster.Castings().empty() ? 0 : 1);
    for (const Casting& casting : caster.Castings()) {
      casting_ = casting;
      for (Fighter& target : fighters_) {
        // Blood mutation lands on both sides. Other effects go to the caster if ApplySelf is set,
        // and to the enemy if not.
        const bool landsOnBoth = casting.Effect.EffectType == EffectType::AddBloodMutation;
        if (!landsOnBoth && casting.Effect.ApplySelf != (&target == &caster)) continue;
        target.Methods.StartSetSkillEffectValue({casting.Effect});
        target.Methods.StartTriggerGetBuffs();
      }
    }
    // Without this, a buff granted later in the round would be put down to the last effect cast.
    casting_ = {};
    for (const CloneHero& clone : caster.Row().HeroesToDeck) {
      (clone.CloneFrom == CloneFromType::FromSelf ? caster : Enemy_(caster)).After.Clones.push_back(clone.ID);
    }
  }

  // Runs `blow`, unless the fight is already over, and credits the attacker's hero with what it took.
  void Land_(Fighter& attacker, const std::function<void(Engine& victim)>& blow) {
    if (IsAnyDead_()) return;
    Fighter& victim = Enemy_(attacker);
    // Damage is measured as the health lost, not as the strength of the blow: a drop from 100 to
    // 64.5 counts as 35.
    const float before = victim.Health();
    blow(victim.Methods);
    // Without settling, the health would read the same as before and the blow would be credited
    // with 0.
    Settle_();
    const int damage = ToInt(before - victim.Health());
    attacker.Row().Damage += damage;
    attacker.Credit(HeroAchievementType::Damage, damage);
  }

  void Hit_(Fighter& attacker, float attack, bool ignoreShield) {
    Land_(attacker,
          [=](Engine& victim) { victim.GetDamageWithHurtEffect(attack, ignoreShield, HurtEffectType::Basic); });
  }

  // Magic of any kind passes the shield, and meets the victim's damage reduction instead.
  float Blast_(Fighter& attacker, float attack) {
    // DamageReduction is a factor on what gets through: at 0.8, an attack of 200 does 160.
    const float damage = Enemy_(attacker).Row().SkillEnhance.DamageReduction * attack;
    Hit_(attacker, damage, /*ignoreShield=*/true);
    return damage;
  }

  void Drain_(Fighter& attacker, float attack) {
    const float damage = Blast_(attacker, attack);
    // The stolen life follows the reduced damage, not the life that the victim really lost.
    // Nothing is stolen once the fight is over.
    if (!IsAnyDead_()) attacker.Methods.StealHp(damage);
    Settle_();
  }

  // Works out a total and settles it, so that the caller can read it with GetCurrent right away.
  void Total_(void (Engine::*calculate)(), Fighter& fighter) {
    (fighter.Methods.*calculate)();
    Settle_();
  }

  void Exchange_(Fighter& winner, Fighter& loser) {
    // Checked again because the call comes from a loop over both fighters. Later blows need no
    // check here, as Land_ does nothing after a death.
    if (IsAnyDead_()) return;
    Attack_(winner, loser);

    const SkillEnhance& enhance = winner.Row().SkillEnhance;
    // The order matters, since a blow that kills cancels those after it: attack, searing, curse
    // mark, magic, life steal, the loser's answer, then the row's strike.
    Blast_(winner, Whole(Enhanced(winner.Totals().SearingAtk, enhance.SearingMulti)));
    Blast_(winner, Whole(winner.Totals().CurseMarkAtk.GetCurrent()));
    // Magic and life steal are totalled just before they land, so they take in what the earlier
    // blows changed.
    Total_(&Engine::CalculateTotalMagicAtkBeforeMagicAttack, winner);
    Blast_(winner, Whole(Enhanced(winner.Totals().MagicAtk, enhance.MagicAtkMulti)));
    Total_(&Engine::CalculateTotalLifeStealAtkBeforeLifeStealAttack, winner);
    Drain_(winner, Whole(Enhanced(winner.Totals().LifeStealAtk, enhance.LifeStealMulti)));

    // A paralysed winner made no normal attack, so there is nothing to throw back. Its magic and
    // its row strike still land.
    if (!winner.IsParalysed()) Retaliate_(loser);
    Hit_(winner, static_cast<float>(winner.Row().RowStrike.StrikeAttack), /*ignoreShield=*/false);
  }

  void Attack_(Fighter& winner, Fighter& loser) {
    HeroAttack& record = winner.Row().HeroAttack;
    if (winner.Methods.CanShieldBash()) Total_(&Engine::CalculateTotalShieldBashValue, winner);
    // Not settled here: the Total_ that follows does it, before FinalAtk is read.
    if (record.RankClassMulti != 1) winner.Methods.CalculateGeneralAtkMultiplyValue(record.RankClassMulti);
    Total_(&Engine::CalculateTotalShieldBreakingBeforeShieldBreakingAttack, winner);
    const float breaking = Whole(winner.Totals().ShieldBreakingAtk.GetCurrent());
    // Shield breaking comes before the check for paralysis, so a paralysed hero still deals it.
    Land_(winner, [=](Engine& victim) { victim.StartDecreaseBothHpAndShieldAtSameTime(breaking); });

    // Recorded before the early return, so the round's record has it even if the attack isn't
    // made.
    record.FinalAtk = ToInt(winner.Numbers.GeneralAtk.GetCurrent());
    if (IsAnyDead_() || winner.IsParalysed()) return;
    const auto attack = static_cast<float>(record.FinalAtk);
    // Reflection and absorption are worked out from the full attack, before the shield takes its
    // share. Retaliate_ makes use of the reflection later.
    loser.Methods.CalculatePercentReflectAtkValue(attack);
    loser.Methods.CalculatePercentAbsorbValue(attack);
    const bool pierces = winner.Numbers.HasPierceEffect;
    const bool absorbs = loser.Numbers.RowActiveSkillRecord.IsAbsorbActive;
    // An absorbed attack doesn't land at all, unless it pierces.
    if (absorbs && !pierces) return Total_(&Engine::AbsorbTransformation, loser);
    Hit_(winner, attack, pierces);
    // A piercing attack hurts through absorption but leaves no hit effects behind.
    if (absorbs) return;
    for (const HitEffectInfo& hit : HitEffectInfoFactory::GetHitEffectInfos(winner.Row(), loser.Row())) {
      loser.After.Hits.push_back(hit.HitEffectSet);
    }
  }

  void Retaliate_(Fighter& loser) {
    const SkillEnhance& enhance = loser.Row().SkillEnhance;
    // A reference, so that it sees the reflect total that is worked out between the blows below.
    const RowTweenInfo& totals = loser.Totals();
    // Reflection multiplies with the kind's own enhancement: 1.2 and 1.5 give 1.8. The order
    // follows the winner's, save that the plain reflection comes before the magic.
    Blast_(loser, Enhanced(totals.SearingReflectAtk, enhance.ReflectMulti * enhance.SearingMulti));
    Blast_(loser, Enhanced(totals.CurseMarkReflectAtk, enhance.ReflectMulti));
    Total_(&Engine::CalculateTotalReflectAtkBeforeReflectAttack, loser);
    // The plain reflection is the one blow here that the winner's shield can stop.
    Hit_(loser, Whole(Enhanced(totals.ReflectAtk, enhance.ReflectMulti)), /*ignoreShield=*/false);
    Blast_(loser, Enhanced(totals.MagicReflectAtk, enhance.MagicAtkMulti * enhance.ReflectMulti));
    Drain_(loser, Enhanced(totals.LifeStealReflectAtk, enhance.LifeStealMulti * enhance.ReflectMulti));
  }

  void CurseByArcane_() {
    // Clears what the last row left, for this step and for Strike_, which has no reset of its own.
    ResetRowData_();
    for (Fighter& fighter : fighters_) {
      // Trigger has the last word on whether the arcane acts now; one of another type does nothing
      // here.
      if (!fighter.Trigger(ArcaneSkillType::AddCurseToOppo, ArcaneActivateTimingType::PassiveWhenRoundEnd)) continue;
      Enemy_(fighter).Methods.GetCurseByArcane(fighter.Owner.Arcane.EffectValue);
      Enemy_(fighter).Methods.StartTriggerGetBuffs();
    }
    Settle_();
  }

  // The strike arcane multiplies its owner's strike, and throws back as much of a strike taken as it would have added.
  void Strike_() {
    // If the first fighter has no strike the second is taken, and an attack of 0 then means that
    // nobody strikes.
    Fighter& striker = fighters_[lineups_[0].Result.StrikeAttack > 0 ? 0 : 1];
    Fighter& victim = Enemy_(striker);
    // A reference into the result, so the enhanced strike is what gets reported.
    int& attack = striker.Rows.Result.StrikeAttack;
    if (attack == 0) return;
    // Noted before the blow, so the next round's opening hears of the strike even if it is wholly
    // stopped.
    striker.Owner.Last.HasStruck = victim.Owner.Last.WasStricken = true;

    constexpr auto kKind = ArcaneSkillType::EnhanceStrikeAttack;
    constexpr auto kTiming = ArcaneActivateTimingType::PassiveAfterBeingStricken;
    const bool reflects = victim.Trigger(kKind, kTiming);
    // An effect value of 1.5 becomes 0.5, the share thrown back, and stays so in the round's
    // record.
    if (reflects) victim.Methods.SetAllWinReflectPercentage(victim.Rows.Result.ArcaneRecord.EffectValue -= 1);
    // At 1.5 a strike of 400 becomes 600. The reflection below starts from the 600, so a share of
    // 0.5 sends back 300.
    if (striker.Trigger(kKind, kTiming)) attack = ToInt(striker.Owner.Arcane.EffectValue * static_cast<float>(attack));
    Hit_(striker, static_cast<float>(attack), /*ignoreShield=*/false);
    if (!reflects) return;
    victim.Methods.CalculatePercentReflectAtkValue(static_cast<float>(attack));
    Hit_(victim, Whole(victim.Totals().ReflectAtk.GetCurrent()), /*ignoreShield=*/false);
  }

  // After the last round the greater life wins; a monster that outlasts it gets away with a draw.
  void Judge_() {
    // Before the last round the outcome stays empty unless somebody died, and the battle goes on.
    if (!IsAnyDead_() && battle_.Round < battle_.Setup.MaxRound) return;
    const bool hasMonster = battle_[battle_.Setup.MonsterIndex].IsImmortal;
    // The dead stand at 0. Against a monster the living count as 1 whatever their life, so two
    // survivors draw; otherwise life decides.
    const auto standing = [&](const Fighter& fighter) {
      return IsDead_(fighter) ? 0 : hasMonster ? 1 : Life_(fighter);
    };
    // After the last round 1200 against 900 gives a lead of 300, a win for player 0 and a closing
    // duel of 900. Two deaths make a draw.
    const int lead = standing(fighters_[0]) - standing(fighters_[1]);
    battle_.Outcome = lead > 0 ? BattleResult::Win : lead < 0 ? BattleResult::Lose : BattleResult::Draw;
    if (!hasMonster && !IsAnyDead_()) battle_.ClosingDuel = std::min(Life_(fighters_[0]), Life_(fighters_[1]));
  }

  // The client takes a life of 0 for death, so the last fraction of a point counts as one.
  static int Life_(const Fighter& fighter) {
    const float life = fighter.Numbers.Hp.GetCurrent();
    // A life of 0.4 counts as 1, so a side that IsDead_ takes for living isn't stored as dead.
    return life > 0 ? std::max(ToInt(life), 1) : 0;
  }

  void Close_(Fighter& fighter) {
    const Values& numbers = fighter.Numbers;
    PlayerBattleState& state = fighter.Owner.State;
    RoundResult& result = fighter.Rows.Result;
    // Adds the damage of this round alone, such as 320 when the total went from 500 to 820. It has
    // to come before TotalDamage is overwritten below.
    fighter.After.Revenge += ToInt(numbers.TotalDamage.GetCurrent()) - state.TotalDamage;
    state.MaxHP = ToInt(numbers.Hp.GetMax());
    state.MaxShield = ToInt(numbers.Shield.GetMax());
    state.CurrentMaxHP = result.CurrentMaxHP = ToInt(numbers.Hp.GetCurrentMax());
    state.CurrentMaxShield = result.CurrentMaxShield = ToInt(numbers.Shield.GetCurrentMax());
    state.CurrentHP = result.CurrentHP = Life_(fighter);
    state.CurrentShield = result.CurrentShield = ToInt(numbers.Shield.GetCurrent());
    state.CurrentPokerMana = result.CurrentMana = ToInt(numbers.PokerMana.GetCurrent());
    state.SwitchPokerCount = result.CurrentSwitchPokerCount = ToInt(numbers.SwitchPokerAmount.GetCurrent());
    state.TotalDamage = result.TotalDamage = ToInt(numbers.TotalDamage.GetCurrent());
    state.WinStar = result.RowResults.back().RowWinStarState.FinalWinStar;
    // Counts the rows that the enemy won, so drawn rows aren't among them.
    fighter.Owner.Last.RowsLost = Enemy_(fighter).Rows.Result.WinCount;
    // Fixed outcomes and effects serve for one round. Fixed heroes aren't cleared, as they hold
    // for every round.
    fighter.Owner.Fixed.Outcomes = {};
    fighter.Owner.Fixed.Effects = {};
    // Comes last, since it is handed the finished result and what the fight gathered in After.
    CloseRound(battle_, fighter.Owner, result, fighter.After);
  }

  Battle& battle_;
  // The order of these members matters: the engines are built on the values, and the fighters on
  // lineups, values and engines.
  Lineups lineups_ = LayOutRows(battle_);
  std::array<Values, kPlayerCount> values_;
  ValueEngines engines_{values_[0], values_[1]};
  // The listeners find a fighter by PlayerType, so Self has to be at index 0 and Opponent1 at 1.
  std::array<Fighter, kPlayerCount> fighters_{
      Fighter(battle_[0], lineups_[0], values_[0], engines_[PlayerType::Self]),
      Fighter(battle_[1], lineups_[1], values_[1], engines_[PlayerType::Opponent1])};
  Casting casting_;  // The effect that the engines are working on.
};

}  // namespace

RoundBattleResultPacket ResolveRound(Battle& battle) {
  // The states are copied before the fight, because Clash changes them. The packet thus shows how
  // both sides entered the round, next to the results of it.
  RoundBattleResultPacket packet{.CurrentRound = battle.Round, .RoundBattleStates = battle.States()};
  packet.RoundBattleResults = Clash(battle).Fight();
  return packet;
}

}  // namespace zandrel::devserver
