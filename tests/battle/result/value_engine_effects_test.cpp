// Every expected number here is worked out by hand: the local server shares the engine, so it can't check it.
// Curses, reflection, buffs, damage and the other effects of a skill, through the value engine.
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "tests/battle/result/value_engine_row.h"

namespace zandrel {
namespace {

using enum EffectType;
using Info = BattleResultInfoType;
using testing::ElementsAre;
using Row = ValueEngineRow;

// Each case lists the effects of one skill, then the expected changes, with the attack's formula
// in brackets. The counts come from the row's set-up: DealCurseMarkDamage at 2.5 uses 3 and gives
// 7.5, the bench effects use 5, and the per-curse effects use 2, so 40 becomes 80.
TEST(ValueEngine, CursesAndBurningRows) {
  CheckValueEngine({
      {{{DealCurseMarkDamage, 2.5f}}, "CurseMarkAtk 7.5, [3 x 2.50!]"},
      {{{CurseMarkCounterAttack, 10}}, "CurseMarkReflectAtk 30, [3 x 10!]"},
      {{{DealCurseMarkDamageFromBench, 10}}, "CurseMarkAtk 50, [5 x 10!]"},
      {{{CurseMarkCounterAttackFromBench, 10}}, "CurseMarkReflectAtk 50, [5 x 10!]"},
      {{{IfCursedDealMagicAttack, 40}}, "MagicAtk 40, [40], cursed"},
      {{{IfCursedDealLifeSteal, 40}}, "LifeStealAtk 40, [40], cursed"},
      {{{IfCursedAddSwitchPoker, 1}}, "SwitchPokerAmount 1, cursed"},
      {{{IfCursedIncAtk, 40}}, "GeneralAtk 40, cursed"},
      {{{IfCursedIncAtkPerCurse, 40}}, "GeneralAtk 80, cursed"},
      {{{IfCursedDealMagicAttackPerCurse, 40}}, "MagicAtk 80, [2 x 40!]"},
      {{{IfCursedDealLifeStealPerCurse, 40}}, "LifeStealAtk 80, [2 x 40!]"},
      {{{IfCursedIncMana, 3}}, "PokerMana 3, cursed"},
      {{{IfCursedDecMana, 3}}, "PokerMana -3, enemy cursed"},
      {{{IfCursedParalyzeRandomHero, 1}}, "enemy cursed, Paralysis 1"},
      {{{DealSearingDamage, 40.5f}}, "SearingAtk 40.5, [40.50!]"},
      {{{SearingCounterAttack, 40}}, "SearingReflectAtk 40, [40!]"},
  });
  // With the curses and the burn taken away, the conditional effects leave no trace at all, while
  // the searing attack still writes a formula, of 0.
  CheckValueEngine({{{{IfCursedIncAtk, 40}, {IfCursedDealMagicAttackPerCurse, 4}, {IfCursedDecMana, 3}}, ""},
                    {{{IfCursedParalyzeRandomHero, 1}}, ""},
                    {{{DealSearingDamage, 40}}, "[0!]"}},
                   [](Row& row) {
                     row.Facts.SelfRowInfo.RowHasCurse = row.Facts.EnemyRowInfo.RowHasCurse = false;
                     row.Facts.EnemyRowInfo.HasBurnPosBuff = false;
                   });
}

TEST(ValueEngine, ReflectsAbsorbsAndBashes) {
  // The constant part loses its fraction before it is added: 12.7 counts as 12, and 12 + 250 x
  // 0.30 gives 87. The reflected total is cut down too, as 9 + 62.5 gives 71. Absorbed life keeps
  // its fraction: 62.5 + 125 is 187.5.
  CheckValueEngine({
      {{{PercentReflect, 0.3f}, {ConstantReflect, 12.7f}}, "ReflectAtk 87, [12 + (250 x 0.30)!]"},
      {{{ConstantMagicReflect, 9}, {PercentMagicReflect, 0.25f}}, "MagicReflectAtk 71, [9 + (250 x 0.25)!]"},
      {{{ConstantLifeStealReflect, 9}, {PercentLifeStealReflect, 2}}, "LifeStealReflectAtk 509, [9 + (250 x 2)!]"},
      {{{DamageToHeal, 0.25f}, {DamageToHeal, 0.5f}},
       "Hp 187.5, AbsorbToHp 187.5, [250 x 0.25 + (250 x 0.50)!], absorbs"},
      {{{DamageToShield, 0.5f}}, "Shield 125, AbsorbToShield 125, [250 x 0.50!], absorbs"},
      {{{ShieldBash, 0.5f}, {AddShield, 1}}, "Shield 1, GeneralAtk 200"},
      {{{OppoShieldToSelfAppendAtk, 0.25f}}, "GeneralAtk 550"},
      {{{MaxShieldBreaking, 0.25f}, {ShieldBreaking, 0.5f}}, "ShieldBreakingAtk 1725, [2200 x 0.50 + (2500 x 0.25)!]"},
  });
}

TEST(ValueEngine, ChangesMaximaAndPaysForMana) {
  // Maximum life is 2000 and current life 1500, so halving the maximum to 1000 also costs 500
  // life. Of two cuts to the maximum shield the last one counts: a quarter of 1000 gives -250. A
  // cut and a raise work together: 1000 x 0.5 x 1.5 is 750, again -250.
  CheckValueEngine({
      {{{DecOppoMaxHP, 0.5f}}, "Hp -500, max Hp -1000"},
      {{{DecOppoMaxShield, 0.5f}, {DecOppoMaxShield, 0.25f}}, "max Shield -250"},
      {{{AddMaxHP, 1.25f}}, "max Hp 500"},
      {{{DecOppoMaxShield, 0.5f}, {AddMaxShield, 1.5f}}, "max Shield -250"},
      {{{HPToMana, 0.25f}, {HPToMana, 0.25f}}, "Hp -500, PokerMana 5, TotalDamage 500"},
      {{{ShieldToMana, 1}}, ""},
      {{{OppoHPToMana, 0.75f}}, "PokerMana 10, enemy Hp -2000, enemy TotalDamage 2000"},
      {{{OppoShieldToMana, 0.5f}}, "PokerMana 5, enemy Shield -1000"},
  });
  // The usual shield of 400 buys no mana, as the case above shows. One of 999 pays just 500 for 5
  // mana, and the other 499 stay.
  CheckValueEngine({{{{ShieldToMana, 1}}, "Shield -500, PokerMana 5"}},
                   [](Row& row) { row.Self.Shield.SetAllValue(999); });
  // For an immortal monster both changes to maximum life are ignored, but its maximum shield can
  // still be halved, from 1000 to 500.
  CheckValueEngine({{{{DecOppoMaxHP, 0.5f}, {AddMaxHP, 3}, {DecOppoMaxShield, 0.5f}}, "max Shield -500"}},
                   [](Row& row) { row.Facts.SelfRowInfo.IsImmortalMonster = true; });
}

TEST(ValueEngine, GivesBuffs) {
  // Attack buffs multiply, so 1.25 and 2 give 2.5, while most others add up. Amounts such as 1, 2
  // and 4 make a sum of 7 prove that all three effects counted. Suit counts scale the amount: 1 +
  // 4 x 10 is 41, and confession's 31 is 1 + 3 x 10. CopySelfCursedToOppo drops the fraction
  // first, so 2.9 acts as 2 and gives 6, and 0.9 gives nothing. Cleansing works even with an
  // amount of 0.
  CheckValueEngine({
      {{{RemainHeroIncAtk, 1.25f}, {RemainHeroDecAtk, 0.5f}, {RemainHeroIncAtk, 2}}, "IncAtk 2.5, DecAtk 0.5"},
      {{{RemainHeroLock, 1}, {RemainHeroLockMaxAtk, 2}, {RemainHeroLockMinAtk, 4}}, "LockHero 7"},
      {{{BlindOppoHeroCard, 1}, {BlindOppoPokerCard, 2}, {LockOppoPokerCard, 3}},
       "BlindedHero 1, BlindPoker 2, LockPoker 3"},
      {{{LockOppoArcane, 2}}, "LockArcaneCount 2, LockArcane 2"},
      {{{LockOppoSwitchPoker, 1}}, "LockSwitchPoker 1, LockSwitchPoker 1"},
      {{{MadHero, 1}, {CharmMaxAtkHero, 1}, {CharmMinAtkHero, 1}, {CharmRandomHero, 1}}, "MadHero 4"},
      {{{ParalyzeMaxAtkHero, 1}, {ParalyzeMinAtkHero, 1}, {ParalyzeRandomHero, 1}}, "Paralysis 3"},
      {{{AddConfessionDeBuff, 1}, {SuitCountToConfessionDeBuff, 10}}, "ConfessionMana 31"},
      {{{AddBlessBuff, 1}, {SuitCountToBlessBuff, 10}}, "BlessHero 41"},
      {{{AddProtectionBuff, 1}, {SuitCountToProtectionBuff, 10}}, "ProtectionShield 41"},
      {{{AddConcentrationBuff, 1}, {SuitCountToConcentrationBuff, 10}}, "ConcentrationMana 41"},
      {{{AddBloodMutation, 1}, {AddBloodMutationSingle, 1}}, "BloodMutation 2"},
      {{{AddDeBuffWard, 1}, {AddFortifiedShield, 2}}, "DeBuffWard 1, FortifiedShield 2"},
      {{{AddWeakenCurse, 0.5f}, {EnhanceCurse, 2}}, "WeakenCurse 0.5, EnhanceCurse 2"},
      {{{CurseMaxAtkHero, 1}, {CurseMinAtkHero, 2}, {CurseRandomHero, 4}}, "CurseHero 7"},
      {{{CurseRandomHero, 0}, {SuitCountToCurseRandomHero, 0}, {CopySelfCursedToOppo, 0.9f}}, ""},
      {{{SuitCountToCurseMaxAtkHero, 1}, {SuitCountToCurseMinAtkHero, 2}}, "CurseHero 9"},
      {{{CopySelfCursedToOppo, 2.9f}}, "CurseHero 6"},
      {{{WinStarToCurseRandomHero, 2}}, "enemy stars, CurseHero 10"},
      {{{CleanseSelfHeroEffects, 0}, {CleanseOppoHeroEffects, 0}}, "no buffs, no debuffs"},
      {{{AddBurnPosBuff, 1}, {AdditionalPokerSumPosBuff, 1}}, "row Burn, row PokerSumEnhance"},
  });
  // The ward stops the arcane lock and the curse but lets the blessing through, so it filters only
  // what harms.
  CheckValueEngine({{{{LockOppoArcane, 2}, {CurseRandomHero, 1}, {AddBlessBuff, 5}}, "BlessHero 5, warded"}},
                   [](Row& row) { row.Facts.SelfRowInfo.TeamBuffs = {{TeamBuffType::TeamBuffDeBuffWard}}; });
}

TEST(ValueEngine, MovesEachCurseOfTheBenchOnceARound) {
  Row row;
  // The bench holds 5 curses and each skill may move 3, so the rows move 3, 2 and then none. The
  // second FirstRow begins a new round, and 3 can move again.
  for (const RowType type : {RowType::FirstRow, RowType::SecondRow, RowType::FinalRow, RowType::FirstRow}) {
    row.Facts.RowType = type;
    row.PlaySkills({{TransferSelfCursedToOppo, 3}});
  }
  EXPECT_THAT(row.Events, ElementsAre("CurseHero 3", "CurseHero 2", "CurseHero 3"));
  // The row with nothing left to move still shows its number, 0, though it raises no event.
  EXPECT_EQ(row.Numbers[2], "Self TransCurseToEnemy 0");
}

TEST(ValueEngine, EnhancesHealsAndShields) {
  // Healing is 10 x 3 x 0.5 = 15 and the shield is 10 x 2 = 20. In the team case the factor 0.5
  // and the multiplier 2 cancel out.
  const auto enhance = [](Row& row) {
    row.Facts.SelfRowInfo.RowResult.SkillEnhance = {.HealMulti = 3, .ShieldMulti = 2, .HealReduction = 0.5f};
  };
  CheckValueEngine(
      {{{{Healing, 10}, {AddShield, 10}}, "Shield 20, Hp 15"}, {{{TeamAtkToSelfShield, 0.5f}}, "Shield 332, team"}},
      enhance);
  // Blood mutation turns the enhanced healing into damage. 2000 becomes 3000, which takes 1499 of
  // the 1500 life and leaves one point, while TotalDamage still counts the full 3000.
  CheckValueEngine({{{{Healing, 10}}, "Hp -15, TotalDamage 15, hurt -15"},
                    {{{Healing, 2000}}, "Hp -1499, TotalDamage 3000, hurt -3000"}},
                   [&](Row& row) {
                     enhance(row);
                     row.Self.HasBloodMutation = true;
                   });
}

TEST(ValueEngine, WaitingTermsReadWhatIsShownAtTheirAttackAndLastOneRow) {
  Row row;
  row.PlaySkills({{OppoManaToMagicAtk, 2},
                  {ShieldToMagicAttack, 2},
                  {IncAtk, 2},
                  {HeroAtkMulMagicAtk, 2},
                  {ManaToMagicAtk, 2},
                  {OppoHPPercentMagicAttack, 2},
                  {SelfHPPercentMagicAttack, 8},
                  {SuitCountMagicAtk, 2}});
  // The values are changed after the skills were played but before the attacks are totalled, so
  // the formula must show these numbers and not the earlier ones. Life of 1000 out of 2000 gives
  // the 0.50.
  row.Self.Hp.SetAllValue(1000);
  row.Self.Shield.SetAllValue(30);
  row.Self.PokerMana.SetAllValue(1);
  row.Enemy.Hp.SetAllValue(50);
  row.Enemy.PokerMana.SetAllValue(7);
  row.TotalAttacks();
  // The terms stand in the engine's own order, not in that of the skills above: 8 + 4 + 100 + 2 +
  // 14 + 480 + 60 = 668.
  EXPECT_EQ(row.Self.RowSkillDetailInfo.MagicAtkDetail.GetFormula(),
            "4 x 2 + (0.50 x 8) + (50 x 2) + (1 x 2) + (7 x 2) + (2 x 240) + (30 x 2)");
  EXPECT_EQ(row.Self.RowTweenInfo.MagicAtk.GetCurrent(), 668);

  // The reset has to drop the waiting terms, or the next row, which plays no skills, would attack
  // with them again.
  row.Self.ResetRowData();
  row.PlaySkills({});
  row.TotalAttacks();
  EXPECT_EQ(row.Outcome(), "");
}

TEST(ValueEngine, SplitsDamageBetweenShieldAndLife) {
  using Engine = BattleResultSkillMethodPresenter;
  // The inner lambda copies its values, because it runs from the table long after this call has
  // returned.
  const auto hit = [](float attack, bool pierces) {
    return [=](Engine& engine) { engine.GetDamageWithHurtEffect(attack, pierces, HurtEffectType::Basic); };
  };
  // Takes the amount from life and from shield alike. A fortified shield bears both parts: 30
  // costs it 60, and 300 costs it all 400 and life the other 200. At 500, life loses 500, no more
  // than the blow itself, although 600 would be left over.
  const auto shatter = [](float attack) {
    return [=](Engine& engine) { engine.StartDecreaseBothHpAndShieldAtSameTime(attack); };
  };
  // The player has 400 shield and 1500 life. A hit of 425 empties the shield and takes 25 life,
  // and only that 25 enters TotalDamage. A piercing hit goes straight to life unless the shield is
  // fortified. A hit of 2000 takes just the 1500 there is, but TotalDamage counts it in full. Two
  // curses cost 60 each. Burn stops one point short of death, at -1499.
  const struct {
    Callback<Engine&> Blow;
    bool IsFortified;
    const char* Outcome;
    const char* Number;
  } cases[] = {
      {hit(400, false), false, "Shield -400, hurt -400", "Self GetHurt -400"},
      {hit(425, false), false, "Shield -400, Hp -25, TotalDamage 25, hurt -425", "Self GetHurt -425"},
      {hit(25, true), false, "Hp -25, TotalDamage 25, hurt -25", "Self GetHurt -25"},
      {hit(25, true), true, "Shield -25, hurt -25", "Self GetHurt -25"},
      {hit(2000, true), false, "Hp -1500, TotalDamage 2000, hurt -2000", "Self GetHurt -2000"},
      {shatter(30), false, "Shield -30, Hp -30, TotalDamage 30, hurt -30", "Self ShieldBreaking -30 -30"},
      {shatter(30), true, "Shield -60, hurt -30", "Self ShieldBreaking 0 -60"},
      {shatter(300), true, "Shield -400, Hp -200, TotalDamage 200, hurt -300", "Self ShieldBreaking -200 -400"},
      {shatter(500), true, "Shield -400, Hp -500, TotalDamage 500, hurt -500", "Self ShieldBreaking -500 -500"},
      {[](Engine& e) { e.StartGetHurtByCurse(2); }, false, "Hp -120, TotalDamage 120, hurt -120", "Self Curse -120"},
      {[](Engine& e) { e.StartGetHurtByPosBuff(20, PosBuffType::Burn); }, false,
       "Hp -1499, TotalDamage 2400, hurt -2400", "Self Burn -2400"},
      {[](Engine& e) { e.StartGetHurtByPosBuff(20, PosBuffType::Barrier); }, false, "hurt 0", "Self Burn 0"},
      {[](Engine& e) { e.SetDecreaseAllHpAndShieldValue(100, true); }, true, "Hp -100", ""},
      {[](Engine& e) { e.DecMaxAdditionPokerManaOnce(); }, false, "PokerMana -6", "Self DecMana -6"},
  };
  for (const auto& test : cases) {
    // Blows change life and shield, so every case needs a fresh row, with the fortified flag set
    // before Start.
    Row row;
    row.Self.HasFortifiedShield = test.IsFortified;
    row.Start();
    test.Blow(row.Engine);
    // A hurt of zero can print as "-0" because the amount is negated, as in the Barrier case.
    EXPECT_EQ(Replace(row.Outcome(), "hurt -0", "hurt 0"), test.Outcome);
    EXPECT_EQ(Join(row.Numbers, ", "), test.Number);
  }
}

TEST(ValueEngine, AnAttackThatMustNotKillTakesTheWholeShieldAndLeavesOnePoint) {
  // 400 shield and 1499 life add up to 1899, the largest blow that fits. From 1900 on, life still
  // stops at one point, but TotalDamage goes on counting what got past the shield: 5000 - 400 =
  // 4600.
  for (const auto& [attack, outcome] : {std::pair{1899.f, "Shield -400, Hp -1499, TotalDamage 1499"},
                                        std::pair{1900.f, "Shield -400, Hp -1499, TotalDamage 1500"},
                                        std::pair{5000.f, "Shield -400, Hp -1499, TotalDamage 4600"}}) {
    Row row;
    row.Start();
    DamageCalculator(row.Self).CalculateRemainHpAndShieldValue(attack, false, /*canBeDead=*/false, true);
    EXPECT_EQ(row.Outcome(), outcome);
  }
}

TEST(ValueEngine, CursesFollowTeamBuffsAndHealUnderBloodMutation) {
  Row row;
  // Two curses would cost 120; weakened by 0.5 and enhanced by 3 they come to 180. Blood mutation
  // turns this into a gain, so life rises, the healing sound plays and no damage is counted.
  row.Facts.SelfRowInfo.TeamBuffs = {{TeamBuffType::TeamBuffWeakenCurse, 1, 0.5f},
                                     {TeamBuffType::TeamBuffEnhanceCurse, 1, 3}};
  row.Self.HasBloodMutation = true;
  row.Start();
  row.Engine.StartGetHurtByCurse(2);
  EXPECT_EQ(row.Outcome(), "Hp 180");
  EXPECT_THAT(row.Sounds, ElementsAre(SoundClip::AddHP));
}

TEST(ValueEngine, AurasGiveManaCardsRevengeAndCurses) {
  Row row;
  row.Start();
  // Going through the whole enum gives every aura the same value of 2 and also covers types added
  // later.
  for (const AuraType aura : EnumValues<AuraType>()) row.Engine.AddAuraValue(aura, 2);
  row.Engine.StartTriggerGetBuffs();
  row.Engine.CalculateTotalValueBeforeStartTween();
  // Revenge changes none of the values in the outcome, so it can be seen only among the numbers
  // shown.
  EXPECT_EQ(row.Outcome(), "PokerMana 2, SwitchPokerAmount 2, CurseHero 12");
  EXPECT_THAT(row.Numbers, ElementsAre("Self AddSwitchPokerAmount 2", "Self AddMana 2", "Self AddRevenge 2"));
}

TEST(ValueEngine, EachEffectSoundsLikeTheValueChangedLast) {
  Row row;
  row.PlaySkills({{AddShield, 1},
                  {NoEffect, 0},
                  {AddBlessBuff, 1},
                  {DecPokerMana, 1},
                  {MagicAttack, 0},
                  {NextRowBarrier, 1},
                  {SwitchPoker, 1}});
  // Seven effects make four sounds, so some stay silent. Only one effect adds shield, yet its
  // sound plays twice: an effect that changes nothing itself can repeat the sound of the value
  // before it.
  EXPECT_THAT(row.Sounds, ElementsAre(SoundClip::AddShield, SoundClip::AddShield, SoundClip::AttackValueUp,
                                      SoundClip::SwitchCardShowUp));
}

TEST(ValueEngine, NoEffectLeavesATargetThatIsNotANumber) {
  // These amounts provoke zero times infinity and overflow: the largest float added to itself is
  // already infinite.
  for (const float value : {0.f, -3.f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
    for (const EffectType type : EnumValues<EffectType>()) {
      Row row;
      // A maximum round and a maximum life of 0 would turn an unguarded share, such as life
      // divided by its maximum, into 0 / 0.
      row.Facts.MaxRound = 0;
      row.Self.Hp.SetMax(0);
      // Playing the effect twice also tests it on top of its own result, where infinity minus
      // infinity would not be a number.
      row.PlaySkills({{type, value}, {type, value}, {IncAtk, 0}});
      row.TotalAttacks();
      // Checks the target of every value, not only the one the effect is meant to change, as a bad
      // number can spread to others.
      for (const Info info : EnumValues<Info>()) {
        ASSERT_FALSE(std::isnan(row.Self.GetTweenType(info).GetTarget())) << EnumName(type) << " " << value;
      }
    }
  }
}

}  // namespace
}  // namespace zandrel
