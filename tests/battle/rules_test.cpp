/*
 * Checks the battle's rules by calling them directly, with no scene or server. Each test builds
 * buffs, slots, hands or rows by hand and compares the outcome with numbers worked out beforehand.
 * Many of the inputs carry fractions or sit right on a limit, so that the result shows whether
 * values are added or multiplied, when a fraction is dropped, and whether an equal value passes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/model/rules/buff_rules.h"
#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/rules/skill_activation.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/values/replay_values.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::Field;

// Each card is written as rank and suit, so "ts th 9d" is a pair of tens with a nine.
PokerHand Hand(std::string_view text) { return PokerCardTool::GetPokerHand(PokerCardTool::ParseCards(text)); }

TEST(TeamBuffs, CombineByTheirKind) {
  using enum TeamBuffType;
  const TeamBuff buffs[] = {{TeamBuffWeakenCurse, 1, 0.8f}, {TeamBuffWeakenCurse, 2, 0.5f},
                            {TeamBuffBloodMutation, 1, 3},  {TeamBuffBloodMutation, 1, 9},
                            {TeamBuffBless, 2, 10.7f},      {TeamBuffBless, 3, 5.6f}};
  // Curses multiply: 0.8 x 0.5 = 0.4.
  EXPECT_FLOAT_EQ(TeamBuffParseTool::GetTotalTeamBuffValue(buffs, TeamBuffWeakenCurse), 0.4f);
  // Of the two mutations, 3 and 9, only the first counts; they are neither added nor multiplied.
  EXPECT_EQ(TeamBuffParseTool::GetTotalTeamBuffValue(buffs, TeamBuffBloodMutation), 3);
  // No curse is listed for 7, so the factor is the neutral 1 and not 0.
  EXPECT_EQ(TeamBuffParseTool::GetSpecificRoundTeamBuffValue(buffs, 7, TeamBuffWeakenCurse), 1);
  // Each blessing loses its fraction before the sum, 10 + 5 = 15; adding first would give 16.3 and
  // so 16.
  EXPECT_EQ(TeamBuffParseTool::GetTotalBlessHealHp(buffs), 15);
  // The rounds of both blessings add up, 2 + 3.
  EXPECT_EQ(TeamBuffParseTool::GetRemainRound(buffs, TeamBuffBless), 5);

  const ActivatedEffect effects[] = {{Category::CategoryMana, -2.5f}, {Category::CategoryMana, 4}};
  // Mana is cut towards zero, so -2.5 becomes -2, and losses and gains are totalled apart from
  // each other.
  EXPECT_EQ(ActivatedEffectParseTool::GetSubMana(effects), -2);
  EXPECT_EQ(ActivatedEffectParseTool::GetIncMana(effects), 4);
}

TEST(PositionBuffs, AreCleansedByTheirSign) {
  using enum PosBuffType;
  PosBuffRecorder rows;
  for (PosBuffType type : {IncAtk, DecAtk, Barrier, CleanseOppoBuff}) {
    rows.RecordRowActivePositionBuff({1, type, 2}, RowType::SecondRow);
  }
  // All four buffs hold 2, so a 4 means that only two of them enter the factor; all four would
  // give 8 or 16.
  EXPECT_EQ(PosBuffParser::GetFinalAtkMulti(rows.GetRowPositionBuffs(RowType::SecondRow)), 4);
  const CleanPosBuffInfo clean = rows.GetCleanBuffInfo();
  EXPECT_TRUE(clean.NeedCleanPositive && !clean.NeedCleanNegative);
  // The request to clean belongs to the row that holds the cleansing buff: index 1 is the second
  // row, and the first stays untouched.
  EXPECT_TRUE(clean.RowCleanPosBuffInfos[1].NeedCleanPositive && !clean.RowCleanPosBuffInfos[0].NeedCleanPositive);
  rows.CleanPositivePosBuffs(RowType::SecondRow);
  // The cleansing buff counts as positive itself and goes together with IncAtk and Barrier.
  EXPECT_THAT(rows.GetRowPositionBuffs(RowType::SecondRow), ElementsAre(Field(&PositionBuff::EffectType, DecAtk)));
}

TEST(BuffRecorder, MultipliesFactorsAndAddsTheRest) {
  BuffRecorder recorder;
  for (float value : {1.5f, 2.f}) {
    recorder.RecordGetBuff(BuffType::LockPoker, value);
    recorder.RecordGetBuff(BuffType::IncAtk, value);
  }
  // There is one record for each type: LockPoker adds, 1.5 + 2 = 3.5, while IncAtk multiplies, 1.5
  // x 2 = 3.
  EXPECT_THAT(recorder.GetAllBuffRecords(),
              ElementsAre(Field(&BuffRecordData::Value, 3.5f), Field(&BuffRecordData::Value, 3)));
}

TEST(HeroSlots, CountCursesInBothWays) {
  const HeroSlot slots[] = {{.Buffs = {{SlotBuffType::BuffCurse, 2.6f}, {SlotBuffType::BuffCurse, 1.6f}}}, {}};
  // The total adds first and then drops the fraction, 2.6 + 1.6 = 4.2 and so 4. The array below
  // drops it from each curse, 2 + 1 = 3, so the two need not agree.
  EXPECT_EQ(HeroSlotParseTool::GetTotalHeroCurseCount(slots), 4);
  EXPECT_THAT(HeroSlotParseTool::GetHeroCurseCountArray(slots), ElementsAre(3, 0));
}

TEST(Auras, TakeTheValueOfTheActiveLevelOrNothing) {
  // Lv and EvoLv differ on purpose: the evolved hero reads its aura at EvoLv 2, which gives the
  // second value, 0.5, where Lv 1 would give 0.9.
  HeroSlot slot{
      .Hero = {.Lv = 1, .EvoLv = 2, .ActiveSkillGroup = SkillGroup::BGroup, .EvoState = HeroTransState::Evolve}};
  slot.Hero.Skill.AuraSets_B = {{AuraType::AuraAddHealReducePosBuff, {0.9f, 0.5f}, RowPositionType::Back, false}};
  const auto buffsOn = [&](RowType row, PlayerType side) {
    return AuraParseTool::CreateAuraPosBuffs({&slot, 1}, row, side);
  };
  EXPECT_THAT(buffsOn(RowType::FinalRow, PlayerType::Opponent1), ElementsAre(Field(&PositionBuff::Value, 0.5f)));
  EXPECT_TRUE(buffsOn(RowType::FinalRow, PlayerType::Self).empty());
  EXPECT_TRUE(buffsOn(RowType::FirstRow, PlayerType::Opponent1).empty());

  LogCapture log;
  // These levels lie just outside the two values of the aura. The hero then gives no buff and the
  // neutral factor 1.
  for (int level : {0, 3}) {
    slot.Hero.EvoLv = level;
    EXPECT_TRUE(buffsOn(RowType::FinalRow, PlayerType::Opponent1).empty());
    EXPECT_EQ(AuraParseTool::CalculateSingleHeroAuraValue(slot, AuraType::AuraAddHealReducePosBuff), 1);
  }
  // Four calls met a bad level, but they leave two lines and not four.
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(SkillRules, NeedEveryCondition) {
  // All nine low bits are set, so a mask of this value accepts any rank class; taking 8 away shuts
  // out three of a kind.
  constexpr int kAnyClass = 511;
  const PositionBuff sumBonus{1, PosBuffType::PokerSumEnhance, 1.9f};
  const PositionBuff suitBonus{1, PosBuffType::AdditionalSuitCount, 1};
  const struct {
    SkillConditions Skill;
    std::vector<PositionBuff> Buffs;
    bool IsMet;
  } kCases[] = {
      {{.RowPositionRule = RowPositionRule::FrontRow, .RankClassRuleMask = 8}, {}, true},
      {{.RowPositionRule = RowPositionRule::MiddleRow, .RankClassRuleMask = 8}, {}, false},
      {{.RankClassRuleMask = kAnyClass - 8}, {}, false},
      {{{}, PokerSumRule::GreaterThanNum, 34, kAnyClass}, {}, false},
      {{{}, PokerSumRule::GreaterThanNum, 34, kAnyClass}, {sumBonus}, true},
      {{{}, PokerSumRule::LessThanNum, 33, kAnyClass}, {}, true},
      {{{}, PokerSumRule::LessThanNum, 33, kAnyClass}, {sumBonus}, false},
      {{.RankClassRuleMask = kAnyClass, .SuitRuleMask = 1200}, {}, false},
      {{.RankClassRuleMask = kAnyClass, .SuitRuleMask = 200}, {suitBonus}, true},
      {{.RankClassRuleMask = kAnyClass, .SuitRuleMask = 3001}, {}, true},
  };
  // Each case plays three jacks in the first row, with a sum of 33. LessThanNum with 33 is met, so
  // an equal sum passes; the bonus of 1.9 lifts the sum past that limit and far enough for
  // GreaterThanNum with 34.
  for (const auto& test : kCases) {
    EXPECT_EQ(SkillRules::AreConditionsMet(test.Skill, RowType::FirstRow, Hand("js jh jd"), test.Buffs), test.IsMet)
        << "case " << &test - kCases;
  }
}

TEST(SkillRules, LockStrongClassesAndHighSums) {
  PosBuffInfo info;
  // RowState1 serves the second row and RowState0 the first. At 6, three of a kind is locked and
  // two pairs are not.
  info.RowState1 = {{1, PosBuffType::ImprisonSkillWhenRankClassHigher, 6}};
  // One limit that is reached is enough: three tens make 30, which meets the lower limit exactly
  // and stays under 40, while 29 goes free.
  info.RowState0 = {{1, PosBuffType::ImprisonSkillWhenCardPointHigher, 40},
                    {1, PosBuffType::ImprisonSkillWhenCardPointHigher, 30}};
  EXPECT_TRUE(SkillRules::IsPosBuffLockedSkill(info, RowType::SecondRow, Hand("2s 2h 2d 5c 9s")));
  EXPECT_FALSE(SkillRules::IsPosBuffLockedSkill(info, RowType::SecondRow, Hand("2s 2h 5d 5c 9s")));
  EXPECT_TRUE(SkillRules::IsPosBuffLockedSkill(info, RowType::FirstRow, Hand("ts th td")));
  EXPECT_FALSE(SkillRules::IsPosBuffLockedSkill(info, RowType::FirstRow, Hand("ts th 9d")));
}

TEST(HitEffects, StickToAnyHeroButAClone) {
  // IncAtk is no effect that stays on the hero hit, so only the bleeding yields an info, and that
  // carries the loser's hero ID.
  const RowResult winner{.HitEffects = {{EffectType::IncAtk, 2}, {EffectType::AppendHitEffectEachRoundBleeding, 30}}};
  RowResult loser{.HeroSlot = {.Hero = {.HeroID = 7}}};
  const std::vector<HitEffectInfo> infos = HitEffectInfoFactory::GetHitEffectInfos(winner, loser);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].HurtEffectType, HurtEffectType::EachRoundBleeding);
  EXPECT_EQ(infos[0].HitEffectSet.HeroID, 7);
  loser.HeroSlot.Hero.Clone = CloneState::Clone;
  EXPECT_TRUE(HitEffectInfoFactory::GetHitEffectInfos(winner, loser).empty());
}

TEST(TweeningFloat, RunsToTheTargetThatItStartedFor) {
  TweeningFloat value;
  std::vector<float> shown;
  value.RegisterOnValueChange([&] { shown.push_back(value.GetCurrent()); });
  value.SetTarget(100);
  value.SetTweenData(1);
  value.StartTween();
  // A target set during the run doesn't divert it: the values still climb to 100.
  value.SetTarget(7);
  // Six ticks cover 1.5 seconds of a one-second run; the value arrives on the fourth, and the last
  // two report no change.
  for (int tick = 0; tick < 6; ++tick) value.OnUpdate(0.25f);
  EXPECT_THAT(shown, ElementsAre(25, 50, 75, 100));

  // A run of no length must arrive on its first update, even when no time has passed.
  value.SetTweenData(0);
  value.StartTween();
  value.OnUpdate(0);
  EXPECT_TRUE(value.IsReachTarget() && !value.CanTween());
}

TEST(TweeningFloat, StaysWithinItsBounds) {
  TweeningFloat value;
  value.SetMax(100);
  value.SetAllValue(150);
  EXPECT_EQ(value.GetCurrent(), 100);
  // A lower cap pulls down both the current value and the target.
  value.SetCurrentMax(5);
  EXPECT_EQ(value.GetCurrent(), 5);
  EXPECT_EQ(value.GetTarget(), 5);
  value.SetMin(10);
  value.AddTarget(1);
  // The target ends at the new minimum and not at 5 + 1 = 6.
  EXPECT_EQ(value.GetTarget(), 10);
}

TEST(ReplayValues, ARowStartsAfreshButKeepsTheSidesValues) {
  PlayerBattleResultInfoData data;
  for (BattleResultInfoType type : EnumValues<BattleResultInfoType>()) data.GetTweenType(type).SetAllValue(5);
  // Only the values of the row go back to neutral, 1 for a factor and 0 for a sum; Hp belongs to
  // the side and keeps its 5.
  data.ResetRowData();
  EXPECT_EQ(data.RowTweenInfo.MultiplyAtk.GetCurrent(), 1);
  EXPECT_EQ(data.RowTweenInfo.MagicAtk.GetCurrent(), 0);
  EXPECT_EQ(data.Hp.GetCurrent(), 5);
  // GetTweenType hands out a reference into the data itself, so the value written here shows up in
  // RowTweenInfo, and it may be negative.
  data.GetTweenType(BattleResultInfoType::AdditionPokerMana).SetAllValue(-3);
  EXPECT_EQ(data.RowTweenInfo.AdditionPokerMana.GetCurrent(), -3);
  // A type outside the enum shares the entry of None.
  EXPECT_EQ(&data.GetTweenType(BattleResultInfoType{40}), &data.GetTweenType(BattleResultInfoType::None));
}

TEST(SkillDetail, WritesItsTerms) {
  SkillDetail detail;
  detail.RecordMultiplyFormula(30, 1.5f);
  EXPECT_EQ(detail.GetFormula(), "30 x 1.50");
  detail.RecordFixedValue(12);
  detail.RecordFixedValue(5);
  // Fixed values stand before the product although they were recorded after it, and the product
  // gets its brackets once it has company.
  EXPECT_EQ(detail.GetFormula(), "12 + 5 + (30 x 1.50)");
}

}  // namespace
}  // namespace zandrel
