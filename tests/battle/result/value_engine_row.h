// One row of a round's result played through the value engine, and what it changed, as text.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "battle/model/values/replay_values.h"
#include "battle/result/engine/calculators.h"
#include "battle/result/engine/value_engine.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {

// Plays one side's skills against fixed starting numbers and writes down what moved. PlaySkills
// has to run before TotalAttacks, and both before Outcome, because PlaySkills takes the snapshots
// that Outcome compares with. Events are not cleared between plays, so use a fresh instance for
// each row. Do not copy one either: the callbacks capture this, and a copied Engine reference
// would still lead into the original.
struct ValueEngineRow {
  ValueEngineRow() {
    // Life and shield start below their maximum so that both growth and the cap can be seen: from
    // 1500 of 2000, a heal of 900 can add just 500.
    Fill(Self, {.Hp = 1500, .Shield = 400, .PokerMana = 8, .SwitchPokerAmount = 3, .GeneralAtk = 120}, 2000, 1000);
    Fill(Enemy, {.Hp = 3001, .Shield = 2200, .PokerMana = 14, .SwitchPokerAmount = 1, .GeneralAtk = 200}, 4000, 2500);
    // The two sides get different numbers, such as suit counts 4 and 3 or stars 2 and 5, so that
    // an effect reading the wrong side gives a wrong result instead of passing by chance.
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

    // Sounds and Numbers are kept apart from Events and do not appear in Outcome, so a test that
    // cares about them has to look at the lists itself.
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

  // The reset comes first so that it can't undo the values set here, and the maxima come before
  // the values so that a start value is not measured against an old maximum.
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

  // The snapshots come last, so that neither the reset nor the recording of the initial data
  // counts as a change. Whatever a test alters on Self or Enemy beforehand belongs to the baseline
  // too.
  void Start() {
    Engine.ResetRowData();
    Engine.SetRowResult(Facts);
    Self.RecordInitialData(Facts.SelfRowInfo.RowResult);
    Enemy.RecordInitialData(Facts.EnemyRowInfo.RowResult);
    SelfBefore = Self;
    EnemyBefore = Enemy;
  }

  // Follows the order of a row: collect the effects, convert, report buffs, total both sides, then
  // cleanse, ward and change the maxima. Self is brought to its targets in between, so the later
  // steps start from settled values. Outcome compares targets, not current values.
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
    // Apart from the bash, these steps run for a row without such attacks too, and must then add
    // nothing to the outcome.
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
    // The order is fixed as own changes, enemy changes, then events, because the tests compare the
    // whole text.
    std::vector<std::string> parts;
    Describe("", SelfBefore, Self, parts);
    Describe("enemy ", EnemyBefore, Enemy, parts);
    parts.insert(parts.end(), Events.begin(), Events.end());
    return Join(parts, ", ");
  }

  // Compares targets instead of current values, so no animation has to run first. Formulas and
  // flags are read from the after state alone. Flags carry the prefix of their side, but formulas
  // do not.
  static void Describe(const std::string& who, PlayerBattleResultInfoData& before, PlayerBattleResultInfoData& after,
                       std::vector<std::string>& parts) {
    // Changes are listed in enum order, whatever the order of the effects. A change of 0 is left
    // out, so an effect that does nothing gives an empty text.
    for (const BattleResultInfoType type : EnumValues<BattleResultInfoType>()) {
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

  // The order of these members matters: Engines is built from Self and Enemy, and Engine refers
  // into Engines, so each has to be declared after what it uses.
  PlayerBattleResultInfoData Self, Enemy, SelfBefore, EnemyBefore;
  RowBattleInfo Facts{.Round = 3, .MaxRound = 5};
  ValueEngines Engines{Self, Enemy};
  BattleResultSkillMethodPresenter& Engine = Engines[PlayerType::Self];
  std::vector<std::string> Events, Numbers;
  std::vector<SoundClip> Sounds;
};

// Outcome is the exact text expected, including its order and number format.
struct ValueEngineCase {
  std::vector<SkillEffect> Effects;
  std::string Outcome;
};

// Gives each case its own row, so nothing carries over to the next. The prepare callback runs
// before the snapshots, so what it sets is a starting point and not a change. Effects must not be
// empty, because the failure message names the case by its first effect.
inline void CheckValueEngine(std::initializer_list<ValueEngineCase> cases,
                             const Callback<ValueEngineRow&>& prepare = {}) {
  for (const ValueEngineCase& test : cases) {
    ValueEngineRow row;
    prepare(row);
    row.PlaySkills(test.Effects);
    row.TotalAttacks();
    EXPECT_EQ(row.Outcome(), test.Outcome) << EnumName(test.Effects.front().EffectType);
  }
}

}  // namespace zandrel
