// Every expected number here is worked out by hand: the local server shares the engine, so it can't check it.
#include "battle/result/engine/value_engine.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "battle/model/values/replay_values.h"
#include "battle/result/engine/calculators.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

using enum EffectType;
using Info = BattleResultInfoType;
using testing::ElementsAre;

// Round 3 of 5, seen from the player on whom the effects land.
struct Row {
  Row() {
    Fill(Self, {.Hp = 1500, .Shield = 400, .PokerMana = 8, .SwitchPokerAmount = 3, .GeneralAtk = 120}, 2000, 1000);
    Fill(Enemy, {.Hp = 3001, .Shield = 2200, .PokerMana = 14, .SwitchPokerAmount = 1, .GeneralAtk = 200}, 4000, 2500);
    Facts.SelfRowInfo = {.RowResult = {.PokerSum = 21, .SuitCount = 4, .RowWinStarState = {.StartWinStar = 2}},
                         .RevengeValue = 50,
                         .HasCurseAmount = 2,
                         .RowHasCurse = true,
                         .RemainingDeployTime = 30,
                         .TeamAtk = 333,
                         .MaxPokerMana = 6};
    Facts.EnemyRowInfo = {.RowResult = {.PokerSum = 9,
                                        .SuitCount = 3,
                                        .HeroSlot = {.Buffs = {{SlotBuffType::BuffCurse, 3}}},
                                        .RowWinStarState = {.StartWinStar = 5}},
                          .HasCurseAmount = 3,
                          .BenchHasCurseAmount = 5,
                          .HasBurnPosBuff = true,
                          .RowHasCurse = true,
                          .DeployPassedTime = 11};

    Engines.Sinks.OnSound = [this](SoundClip clip) { Sounds.push_back(clip); };
    Engines.Sinks.OnNumber = [this](const FloatingNumber& number) {
      Numbers.push_back(Format("{0} {1} {2}", number.Player, number.Type, number.Value) +
                        (number.ShieldValue ? Format(" {0}", number.ShieldValue) : ""));
    };
    Engines.Sinks.OnGetBuff = [this](PlayerType, BuffType type, float value) { Note("{0} {1}", type, value); };
    Engines.Sinks.OnGetPosBuff = [this](PlayerType, const SkillEffect&, PosBuffType type) { Note("row {0}", type); };
    Engines.Sinks.OnDeBuffWardWork = [this](PlayerType) { Note("warded"); };
    Engine.RegisterOnCleanseBuff([this](PlayerType, bool isPositive) { Note(isPositive ? "no buffs" : "no debuffs"); });
    Engine.RegisterOnGetHurt([this](PlayerType, float value, HurtEffectType) { Note("hurt {0}", value); });
  }

  static void Fill(PlayerBattleResultInfoData& data, RowInitialData start, float maxHp, float maxShield) {
    data.ResetRowData();
    data.Hp.SetMax(maxHp);
    data.Shield.SetMax(maxShield);
    data.Hp.SetAllValue(start.Hp);
    data.Shield.SetAllValue(start.Shield);
    data.PokerMana.SetAllValue(start.PokerMana);
    data.SwitchPokerAmount.SetAllValue(start.SwitchPokerAmount);
    data.GeneralAtk.SetAllValue(start.GeneralAtk);
  }

  void Note(const char* text, const auto&... values) { Events.push_back(Format(text, values...)); }

  void Start() {
    Engine.ResetRowData();
    Engine.SetRowResult(Facts);
    Self.RecordInitialData(Facts.SelfRowInfo.RowResult);
    Enemy.RecordInitialData(Facts.EnemyRowInfo.RowResult);
    SelfBefore = Self;
    EnemyBefore = Enemy;
  }

  void PlaySkills(const std::vector<SkillEffect>& effects) {
    Start();
    Engine.StartSetSkillEffectValue(effects);
    Engine.StartTransValueToMana();
    Engine.StartTriggerGetBuffs();
    for (const PlayerType player : kPlayerTypes) Engines[player].CalculateTotalValueBeforeStartTween();
    Self.SetAllValueToTarget();
    Engine.StartCleanseBuff();
    Engine.StartPlayDeBuffWardWorkAnim();
    Engine.StartAddMaxValue();
    Engine.StartDecMaxValue();
  }

  // With 250 as the general attack that is reflected and absorbed.
  void TotalAttacks() {
    if (Engine.CanShieldBash()) Engine.CalculateTotalShieldBashValue();
    Engine.CalculateTotalShieldBreakingBeforeShieldBreakingAttack();
    Engine.CalculatePercentReflectAtkValue(250);
    Engine.CalculatePercentAbsorbValue(250);
    Engine.AbsorbTransformation();
    Engine.CalculateTotalMagicAtkBeforeMagicAttack();
    Engine.CalculateTotalLifeStealAtkBeforeLifeStealAttack();
    Engine.CalculateTotalReflectAtkBeforeReflectAttack();
  }

  // By how much each target has moved, then the formulas ("!" if shown even at 0), the flags and what was reported.
  std::string Outcome() {
    std::vector<std::string> parts;
    Describe("", SelfBefore, Self, parts);
    Describe("enemy ", EnemyBefore, Enemy, parts);
    parts.insert(parts.end(), Events.begin(), Events.end());
    return Join(parts, ", ");
  }

  static void Describe(const std::string& who, PlayerBattleResultInfoData& before, PlayerBattleResultInfoData& after,
                       std::vector<std::string>& parts) {
    for (const Info type : EnumValues<Info>()) {
      const float change = after.GetTweenType(type).GetTarget() - before.GetTweenType(type).GetTarget();
      const float maxChange = after.GetTweenType(type).GetCurrentMax() - before.GetTweenType(type).GetCurrentMax();
      if (change != 0) parts.push_back(Format("{0}{1} {2}", who, type, change));
      if (maxChange != 0) parts.push_back(Format("{0}max {1} {2}", who, type, maxChange));
    }
    const RowSkillDetailInfo& d = after.RowSkillDetailInfo;
    for (const SkillDetail& detail :
         {d.MagicAtkDetail, d.LifeStealAtkDetail, d.ReflectAtkDetail, d.MagicReflectAtkDetail,
          d.LifeStealReflectAtkDetail, d.ShieldBreakingAtkDetail, d.SearingAtkDetail, d.SearingReflectAtkDetail,
          d.CurseMarkAtkDetail, d.CurseMarkReflectAtkDetail, d.AbsorbToHpDetail, d.AbsorbToShieldDetail}) {
      const std::string formula = detail.GetFormula() + (detail.NeedDisplaySkill() ? "!" : "");
      if (!formula.empty()) parts.push_back("[" + formula + "]");
    }
    const std::pair<bool, const char*> flags[] = {{after.HasDecAtkEffect, "weakened"},
                                                  {after.HasPierceEffect, "pierces"},
                                                  {after.HasRevengeEffect, "revenge"},
                                                  {after.NeedDisplayTeamAtk, "team"},
                                                  {after.NeedDisplayWinStar, "stars"},
                                                  {after.WorkBuff.CurseBuff, "cursed"},
                                                  {after.RowActiveSkillRecord.IsAbsorbActive, "absorbs"},
                                                  {after.RowActiveSkillRecord.IsWeakenAttackEffectActive, "dampens"}};
    for (const auto& [isSet, name] : flags) {
      if (isSet) parts.push_back(who + name);
    }
  }

  PlayerBattleResultInfoData Self, Enemy, SelfBefore, EnemyBefore;
  RowBattleInfo Facts{.Round = 3, .MaxRound = 5};
  ValueEngines Engines{Self, Enemy};
  BattleResultSkillMethodPresenter& Engine = Engines[PlayerType::Self];
  std::vector<std::string> Events, Numbers;
  std::vector<SoundClip> Sounds;
};

struct Case {
  std::vector<SkillEffect> Effects;
  std::string Outcome;
};

void Check(std::initializer_list<Case> cases, const Callback<Row&>& prepare = {}) {
  for (const Case& test : cases) {
    Row row;
    prepare(row);
    row.PlaySkills(test.Effects);
    row.TotalAttacks();
    EXPECT_EQ(row.Outcome(), test.Outcome) << EnumName(test.Effects.front().EffectType);
  }
}

TEST(ValueEngine, BasicEffects) {
  Check({
      {{{IncAtk, 1.5f}}, "GeneralAtk 60"},
      {{{DecAtk, 0.25f}}, "GeneralAtk -90, weakened"},
      {{{AddShield, 30.5f}}, "Shield 30.5"},
      {{{Healing, 900}}, "Hp 500"},
      {{{MagicAttack, 12.9f}}, "MagicAtk 12, [12]"},
      {{{LifeSteal, 7}, {LifeSteal, 5}}, "LifeStealAtk 12, [7 + 5]"},
      {{{IncPokerMana, 2.9f}}, "PokerMana 2"},
      {{{DecPokerMana, 2.9f}}, "PokerMana -2"},
      {{{DecPokerMana, 20}, {IncPokerMana, 5}}, "PokerMana -8"},
      {{{WeakenOppoMagicAttack, 1}}, "dampens"},
      {{{PierceAttack, 0}}, "pierces"},
      {{{SwitchPoker, 2}}, "SwitchPokerAmount 2"},
      {{{DecOppoSwitchPoker, 2}}, "SwitchPokerAmount -2"},
      {{{StealOppoSwitchPoker, 3}}, "SwitchPokerAmount 1, enemy SwitchPokerAmount -1"},
      // (120 + 10 + 5) x 1.5 x 2, whatever the order.
      {{{IncAtk, 1.5f}, {HandSumAttack, 0.5f}, {IncAtk, 2}, {HandSumAttack, 0.25f}}, "GeneralAtk 285"},
      {{{AddRowRelayAtk, 2}, {Imprison, 1}, {DrawEffectHeal, 50}, {EffectType{-7}, 1}}, ""},
  });
}

TEST(ValueEngine, ConvertsTheCards) {
  Check({
      {{{HandSumAttack, 1.5f}}, "GeneralAtk 31"},
      {{{HandSumShield, 1.5f}}, "Shield 31.5"},
      {{{HandSumHealing, 2}}, "Hp 42"},
      {{{HandSumMagicAttack, 2}, {HandSumMagicAttack, 0.5f}}, "MagicAtk 52, [21 x 2 + (21 x 0.50)!]"},
      {{{HandSumLifeSteal, 1}}, "LifeStealAtk 21, [21 x 1!]"},
      {{{SuitCountIncSelfAtk, 10}}, "GeneralAtk 40"},
      {{{SuitCountMulSelfAtk, 0.25f}}, "GeneralAtk 120"},
      {{{SuitCountMagicAtk, 10}}, "MagicAtk 40, [4 x 10!]"},
      {{{SuitCountLifeSteal, 1}}, "LifeStealAtk 4, [4 x 1!]"},
      {{{SuitCountSelfHP, 10}}, "Hp 40"},
      {{{SuitCountSelfShield, 10}}, "Shield 40"},
      {{{SuitCountMana, 1}}, "PokerMana 4"},
      {{{SuitCountDecMana, 1}}, "PokerMana -3"},
  });
}

TEST(ValueEngine, ConvertsLifeShieldAndAttack) {
  Check({
      {{{SelfHPPercentIncAttack, 102}}, "GeneralAtk 25"},
      {{{SelfHPPercentMultiAttack, 2}}, "GeneralAtk 60"},
      {{{SelfHPPercentMagicAttack, 400}}, "MagicAtk 100, [0.25 x 400!]"},
      {{{SelfHPPercentHealing, 402}}, "Hp 100"},
      {{{SelfHPPercentAddShield, 2}}, "Shield 1"},
      {{{SelfHPPercentLifeSteal, 7}}, "LifeStealAtk 1, [1!]"},
      {{{OppoHPPercentIncAttack, 0.5f}}, "GeneralAtk 1500"},
      {{{OppoHPPercentMagicAttack, 0.25f}}, "MagicAtk 750, [3001 x 0.25!]"},
      {{{OppoHPPercentAddShield, 0.125f}}, "Shield 375"},
      {{{HeroAtkMulSelfHP, 0.5f}}, "Hp 60"},
      {{{HeroAtkMulSelfShield, 2}}, "Shield 240"},
      {{{HeroAtkMulMagicAtk, 0.5f}}, "MagicAtk 60, [0.50 x 120!]"},
      {{{HeroAtkMulLifeSteal, 1}}, "LifeStealAtk 120, [120!]"},
      {{{ShieldToMagicAttack, 1}}, "MagicAtk 400, [400 x 1!]"},
      {{{ShieldToLifeSteal, 0.5f}}, "LifeStealAtk 200, [400 x 0.50!]"},
      {{{ShieldToHeal, 0.25f}}, "Hp 100"},
      {{{ShieldToReflect, 2}}, "ReflectAtk 800, [400 x 2!]"},
      {{{TeamAtkToMagicAtk, 0.5f}}, "MagicAtk 166, [333 x 0.50], team"},
      {{{TeamAtkToLifeSteal, 1}}, "LifeStealAtk 333, [333 x 1], team"},
      {{{TeamAtkToReflect, 2}}, "ReflectAtk 666, [333 x 2], team"},
      {{{TeamAtkToSelfAppendAtk, 0.5f}}, "GeneralAtk 166, team"},
      {{{TeamAtkToSelfHP, 0.5f}}, "Hp 166, team"},
      {{{TeamAtkToSelfShield, 0.5f}}, "Shield 166, team"},
  });
  Check({{{{SelfHPPercentIncAttack, 100}}, "GeneralAtk 1"}, {{{SelfHPPercentMultiAttack, 2}}, ""}},
        [](Row& row) { row.Self.Hp.SetAllValue(2000); });
  // In single precision 1 - 1200 / 2000 falls just short of 0.4.
  Check({{{{SelfHPPercentHealing, 500}}, "Hp 199"}}, [](Row& row) { row.Self.Hp.SetAllValue(1200); });
}

TEST(ValueEngine, ConvertsManaRevengeAndStars) {
  Check({
      {{{ManaToSelfAtk, 5}}, "GeneralAtk 40"},
      {{{ManaToMagicAtk, 0.5f}, {ManaToMagicAtk, 1}}, "MagicAtk 12, [8 + (8 x 0.50)!]"},
      {{{ManaToLifeSteal, 3}}, "LifeStealAtk 24, [8 x 3!]"},
      {{{ManaToSelfHP, 5}}, "Hp 40"},
      {{{ManaToShield, 5}}, "Shield 40"},
      {{{ManaToCounterAttack, 1}}, "ReflectAtk 8, [8 x 1!]"},
      {{{OppoManaToSelfAtk, 5}}, "GeneralAtk 70"},
      {{{OppoManaToMagicAtk, 1}}, "MagicAtk 14, [14!]"},
      {{{OppoManaToLifeSteal, 3}}, "LifeStealAtk 42, [14 x 3!]"},
      {{{OppoManaToSelfHP, 5}}, "Hp 70"},
      {{{OppoManaToShield, 5}}, "Shield 70"},
      {{{OppoManaToCounterAttack, 1}}, "ReflectAtk 14, [14 x 1!]"},
      {{{ConvertRevengeToMagicAttack, 1}}, "MagicAtk 50, [50 x 1!], revenge"},
      {{{ConvertRevengeToLifeSteal, 2}}, "LifeStealAtk 100, [50 x 2!], revenge"},
      {{{ConvertRevengeToAppendATK, 2}}, "GeneralAtk 100, revenge"},
      {{{ConvertRevengeToHeal, 3}}, "Hp 150, revenge"},
      {{{WinStarIncAtk, 10}}, "GeneralAtk 20, stars"},
      {{{WinStarMulAtk, 0.25f}}, "GeneralAtk 60, stars"},
      {{{WinStarMulMagicAtk, 1}}, "MagicAtk 2, [2!], stars"},
      {{{WinStarMulLifeSteal, 30}, {DecWinStar, 1}}, "LifeStealAtk 30, WinStar -1, [1 x 30!], stars"},
      {{{WinStarIncSelfHP, 10}}, "Hp 20, stars"},
      {{{WinStarIncSelfShield, 10}}, "Shield 20, stars"},
      {{{WinStarIncMana, 2}}, "PokerMana 4, stars"},
      {{{WinStarDecMana, 1}}, "PokerMana -5, enemy stars"},
      {{{WinStarAddSwitchCard, 1}}, "SwitchPokerAmount 2, stars"},
  });
}

TEST(ValueEngine, ConvertsRoundsAndSeconds) {
  Check({
      {{{RoundNumIncSelfAtk, 10}}, "GeneralAtk 30"},
      {{{RoundNumMulSelfAtk, 0.25f}}, "GeneralAtk 90"},
      {{{RoundNumMulMagicAtk, 10}}, "MagicAtk 30, [10 x 3!]"},
      {{{RoundNumMulLifeSteal, 1}}, "LifeStealAtk 3, [1 x 3!]"},
      {{{RoundNumMulSelfHP, 10}}, "Hp 30"},
      {{{RoundNumMulSelfShield, 10}}, "Shield 30"},
      {{{RoundNumIncMana, 2}}, "PokerMana 6"},
      {{{RoundNumDecMana, 2}}, "PokerMana -6"},
      {{{RoundNumDecSelfAtk, 100}}, "GeneralAtk 60"},
      {{{RoundNumDivSelfAtk, 100}}, ""},
      {{{RoundNumDivMagicAtk, 100}}, "MagicAtk 60, [60!]"},
      {{{RoundNumDivLifeSteal, 50}}, "LifeStealAtk 30, [30!]"},
      {{{RoundNumDivSelfHP, 50}}, "Hp 30"},
      {{{RoundNumDivSelfShield, 50}}, "Shield 30"},
      {{{SelfDeploySecondsIncAtk, 2}}, "GeneralAtk 60"},
      {{{SelfDeploySecondsMagicAtk, 1}}, "MagicAtk 30, [30 x 1!]"},
      {{{SelfDeploySecondsLifeSteal, 2}}, "LifeStealAtk 60, [30 x 2!]"},
      {{{SelfDeploySecondsIncSelfHP, 2}}, "Hp 60"},
      {{{SelfDeploySecondsIncSelfShield, 2}}, "Shield 60"},
      {{{SelfDeploySecondsReflect, 2}}, "ReflectAtk 60, [30 x 2!]"},
      {{{OppoDeploySecondsIncAtk, 2}}, "GeneralAtk 22"},
      {{{OppoDeploySecondsMagicAtk, 1}}, "MagicAtk 11, [11 x 1!]"},
      {{{OppoDeploySecondsLifeSteal, 2}}, "LifeStealAtk 22, [11 x 2!]"},
      {{{OppoDeploySecondsIncSelfHP, 2}}, "Hp 22"},
      {{{OppoDeploySecondsIncSelfShield, 2}}, "Shield 22"},
      {{{OppoDeploySecondsReflect, 2}}, "ReflectAtk 22, [11 x 2!]"},
  });
}

TEST(ValueEngine, CursesAndBurningRows) {
  Check({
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
  Check({{{{IfCursedIncAtk, 40}, {IfCursedDealMagicAttackPerCurse, 4}, {IfCursedDecMana, 3}}, ""},
         {{{IfCursedParalyzeRandomHero, 1}}, ""},
         {{{DealSearingDamage, 40}}, "[0!]"}},
        [](Row& row) {
          row.Facts.SelfRowInfo.RowHasCurse = row.Facts.EnemyRowInfo.RowHasCurse = false;
          row.Facts.EnemyRowInfo.HasBurnPosBuff = false;
        });
}

TEST(ValueEngine, ReflectsAbsorbsAndBashes) {
  Check({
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
  Check({
      {{{DecOppoMaxHP, 0.5f}}, "Hp -500, max Hp -1000"},
      {{{DecOppoMaxShield, 0.5f}, {DecOppoMaxShield, 0.25f}}, "max Shield -250"},
      {{{AddMaxHP, 1.25f}}, "max Hp 500"},
      {{{DecOppoMaxShield, 0.5f}, {AddMaxShield, 1.5f}}, "max Shield -250"},
      {{{HPToMana, 0.25f}, {HPToMana, 0.25f}}, "Hp -500, PokerMana 5, TotalDamage 500"},
      {{{ShieldToMana, 1}}, ""},
      {{{OppoHPToMana, 0.75f}}, "PokerMana 10, enemy Hp -2000, enemy TotalDamage 2000"},
      {{{OppoShieldToMana, 0.5f}}, "PokerMana 5, enemy Shield -1000"},
  });
  Check({{{{ShieldToMana, 1}}, "Shield -500, PokerMana 5"}}, [](Row& row) { row.Self.Shield.SetAllValue(999); });
  Check({{{{DecOppoMaxHP, 0.5f}, {AddMaxHP, 3}, {DecOppoMaxShield, 0.5f}}, "max Shield -500"}},
        [](Row& row) { row.Facts.SelfRowInfo.IsImmortalMonster = true; });
}

TEST(ValueEngine, GivesBuffs) {
  Check({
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
  Check({{{{LockOppoArcane, 2}, {CurseRandomHero, 1}, {AddBlessBuff, 5}}, "BlessHero 5, warded"}},
        [](Row& row) { row.Facts.SelfRowInfo.TeamBuffs = {{TeamBuffType::TeamBuffDeBuffWard}}; });
}

TEST(ValueEngine, MovesEachCurseOfTheBenchOnceARound) {
  Row row;
  for (const RowType type : {RowType::FirstRow, RowType::SecondRow, RowType::FinalRow, RowType::FirstRow}) {
    row.Facts.RowType = type;
    row.PlaySkills({{TransferSelfCursedToOppo, 3}});
  }
  EXPECT_THAT(row.Events, ElementsAre("CurseHero 3", "CurseHero 2", "CurseHero 3"));
  EXPECT_EQ(row.Numbers[2], "Self TransCurseToEnemy 0");
}

TEST(ValueEngine, EnhancesHealsAndShields) {
  const auto enhance = [](Row& row) {
    row.Facts.SelfRowInfo.RowResult.SkillEnhance = {.HealMulti = 3, .ShieldMulti = 2, .HealReduction = 0.5f};
  };
  Check({{{{Healing, 10}, {AddShield, 10}}, "Shield 20, Hp 15"}, {{{TeamAtkToSelfShield, 0.5f}}, "Shield 332, team"}},
        enhance);
  Check({{{{Healing, 10}}, "Hp -15, TotalDamage 15, hurt -15"},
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
  row.Self.Hp.SetAllValue(1000);
  row.Self.Shield.SetAllValue(30);
  row.Self.PokerMana.SetAllValue(1);
  row.Enemy.Hp.SetAllValue(50);
  row.Enemy.PokerMana.SetAllValue(7);
  row.TotalAttacks();
  EXPECT_EQ(row.Self.RowSkillDetailInfo.MagicAtkDetail.GetFormula(),
            "4 x 2 + (0.50 x 8) + (50 x 2) + (1 x 2) + (7 x 2) + (2 x 240) + (30 x 2)");
  EXPECT_EQ(row.Self.RowTweenInfo.MagicAtk.GetCurrent(), 668);

  row.Self.ResetRowData();
  row.PlaySkills({});
  row.TotalAttacks();
  EXPECT_EQ(row.Outcome(), "");
}

TEST(ValueEngine, SplitsDamageBetweenShieldAndLife) {
  using Engine = BattleResultSkillMethodPresenter;
  const auto hit = [](float attack, bool pierces) {
    return [=](Engine& engine) { engine.GetDamageWithHurtEffect(attack, pierces, HurtEffectType::Basic); };
  };
  const auto shatter = [](float attack) {
    return [=](Engine& engine) { engine.StartDecreaseBothHpAndShieldAtSameTime(attack); };
  };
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
    Row row;
    row.Self.HasFortifiedShield = test.IsFortified;
    row.Start();
    test.Blow(row.Engine);
    EXPECT_EQ(Replace(row.Outcome(), "hurt -0", "hurt 0"), test.Outcome);
    EXPECT_EQ(Join(row.Numbers, ", "), test.Number);
  }
}

TEST(ValueEngine, AnAttackThatMustNotKillTakesTheWholeShieldAndLeavesOnePoint) {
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
  for (const AuraType aura : EnumValues<AuraType>()) row.Engine.AddAuraValue(aura, 2);
  row.Engine.StartTriggerGetBuffs();
  row.Engine.CalculateTotalValueBeforeStartTween();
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
  EXPECT_THAT(row.Sounds, ElementsAre(SoundClip::AddShield, SoundClip::AddShield, SoundClip::AttackValueUp,
                                      SoundClip::SwitchCardShowUp));
}

TEST(ValueEngine, NoEffectLeavesATargetThatIsNotANumber) {
  for (const float value : {0.f, -3.f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
    for (const EffectType type : EnumValues<EffectType>()) {
      Row row;
      row.Facts.MaxRound = 0;
      row.Self.Hp.SetMax(0);
      row.PlaySkills({{type, value}, {type, value}, {IncAtk, 0}});
      row.TotalAttacks();
      for (const Info info : EnumValues<Info>()) {
        ASSERT_FALSE(std::isnan(row.Self.GetTweenType(info).GetTarget())) << EnumName(type) << " " << value;
      }
    }
  }
}

}  // namespace
}  // namespace zandrel
