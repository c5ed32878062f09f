/*
 * Drives the value animations by hand and checks the numbers part way, the callback at the end,
 * and what the parser concludes from the same data. A Start call sets the targets, Wait feeds
 * frames to OnUpdate, and the end of a step raises overs_. All parts come from one kernel, so the
 * parser sees the state that the tweens change. The last test runs no animation, but records round
 * results and has a row built from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "battle/result/battle_info_parser.h"
#include "battle/result/tween_group.h"
#include "framework/inject/kernel.h"

namespace zandrel {
namespace {

constexpr PlayerType kSelf = PlayerType::Self;
constexpr PlayerType kOpponent = PlayerType::Opponent1;

class ValueTweens : public testing::Test {
 protected:
  // Both players start with 60 of 100 life and 50 shield. Only the own side's ends are counted in
  // overs_.
  ValueTweens() {
    kernel_.BindEach<PlayerBattleResultInfoModel, PlayerInfoProtocolModel, RoundBattleResultProtocolModel,
                     RoundBattleResultSetting, PlayerBattleResultInfoTweenGroup, PlayerBattleInfoParser,
                     RowBattleInfoBuilder>();
    for (const PlayerType player : kPlayerTypes) {
      Tweens().ResetRowData(player);
      Tweens().Info(player).Hp.SetMax(100);
      Tweens().Info(player).Hp.SetAllValue(60);
      Tweens().Info(player).Shield.SetAllValue(50);
    }
    Tweens().RegisterOnTweenOver(kSelf, [this] { ++overs_; });
  }

  PlayerBattleResultInfoTweenGroup& Tweens() { return kernel_.Get<PlayerBattleResultInfoTweenGroup>(); }
  PlayerBattleInfoParser& Parser() { return kernel_.Get<PlayerBattleInfoParser>(); }
  PlayerBattleResultInfoData& Self() { return Tweens().Info(kSelf); }

  // An eighth of a second is exact in binary, so the sum does not drift: 0.25 is exactly two
  // frames.
  void Wait(float seconds) {
    constexpr float kFrame = 0.125f;
    for (float passed = 0; passed < seconds; passed += kFrame) Tweens().OnUpdate(kFrame);
  }

  // The 60 seconds are what the remaining time is later taken from to get the time passed.
  void StartBattle(BattleStrongholdState stronghold) {
    StartBattlePacket start;
    start.PlayerNameInfos.resize(kPlayerCount);
    start.MaxRound = 5;
    start.RoundSeconds = 60;
    start.StrongholdState = stronghold;
    kernel_.Get<PlayerInfoProtocolModel>().RecordStartBattlePacket(start);
  }

  Kernel kernel_;
  int overs_ = 0;
};

// Of the 70, the shield takes 50 and life the other 20. After a quarter of a second the shield is
// half way, at 25, and life has not begun to move. The total damage counts the life lost, not the
// shield, and the step is over only after that.
TEST_F(ValueTweens, AHitRunsDownTheShieldAndThenLife) {
  Tweens().StartDecreaseHpAndShield(kSelf, 70, false);
  Wait(0.25f);
  EXPECT_EQ(Self().Shield.GetCurrent(), 25);
  EXPECT_EQ(Self().Hp.GetCurrent(), 60);
  Wait(0.75f);
  EXPECT_EQ(Self().Hp.GetCurrent(), 40);
  EXPECT_EQ(overs_, 0);
  Wait(2);
  EXPECT_EQ(Self().TotalDamage.GetCurrent(), 20);
  EXPECT_EQ(overs_, 1);
}

// Both lose 20 and are half way after two frames. Two refreshes, not four, show that values
// changing together share one.
TEST_F(ValueTweens, ShieldBreakingMovesEverythingTogetherWithOneRefreshAFrame) {
  int refreshes = 0;
  Tweens().RegisterOnValueChange(kSelf, [&](PlayerType) { ++refreshes; });
  Tweens().StartDecreaseBothHpAndShieldAtSameTime(kSelf, 20);
  Wait(0.25f);
  EXPECT_EQ(Self().Shield.GetCurrent(), 40);
  EXPECT_EQ(Self().Hp.GetCurrent(), 50);
  EXPECT_EQ(refreshes, 2);
  Wait(0.5f);
  EXPECT_EQ(overs_, 1);
}

// No frame passes here: a step with nothing to move has to report its end within the call, or a
// flow waiting for it would stand still.
TEST_F(ValueTweens, StepsThatChangeNothingAreOverAtOnce) {
  Tweens().StartShieldBash(kSelf);
  Tweens().StartCalculateGeneralAtkMultiplyFactor(kSelf, 1);
  Tweens().StartGetHurtByCurse(kSelf, 0);
  EXPECT_EQ(overs_, 3);
}

// NaN equals nothing, not even itself, and a shield with a minimum of 10 can't go down to 5. The
// step must still end.
TEST_F(ValueTweens, EndsEvenWhenATargetCannotBeReached) {
  Self().PokerMana.SetTarget(std::nanf(""));
  Self().Shield.SetTarget(5);
  Self().Shield.SetMin(10);
  Tweens().StartStealHp(kSelf, 1);
  Wait(3);
  EXPECT_EQ(overs_, 1);
}

// Life was on its way from 60 to 80. Quitting leaves it at 70, neither finished nor taken back.
TEST_F(ValueTweens, NothingFollowsAForcedQuit) {
  Tweens().StartStealHp(kSelf, 20);
  Wait(0.25f);
  Tweens().ForceQuit();
  Wait(2);
  EXPECT_EQ(Self().Hp.GetCurrent(), 70);
  EXPECT_EQ(overs_, 0);
}

// A blow of exactly 30 is not yet big. The final attack names the attacker, and must cover 60 life
// and 50 shield, or life alone if it passes the shield. A coming death is known from the target at
// once, but a player counts as dead only when the life has run down.
TEST_F(ValueTweens, JudgesBlowsAndDeaths) {
  EXPECT_FALSE(Parser().CheckIsBigHurt(kSelf, -30));
  EXPECT_TRUE(Parser().CheckIsBigHurt(kSelf, -31));
  EXPECT_FALSE(Parser().IsFinalAttack(kOpponent, 109, false));
  EXPECT_TRUE(Parser().IsFinalAttack(kOpponent, 110, false));
  EXPECT_TRUE(Parser().IsFinalAttack(kOpponent, 60, true));

  Tweens().StartDecreaseHpAndShield(kSelf, 60, true);
  EXPECT_TRUE(Parser().CheckGetHurtWillBeDead(kSelf));
  EXPECT_FALSE(Parser().CheckAnyPlayerDead());
  Wait(1);
  EXPECT_TRUE(Parser().CheckAnyPlayerDead());
}

// With a minimum of 1 the monster's life can't reach 0, so the stronghold decides: 500 less the
// 100 already dealt leaves 400, and the shield adds 50, making 450. The two hits of 399 and 1 pass
// the shield and use up the 400 exactly.
TEST_F(ValueTweens, AnImmortalMonsterDiesWithItsStronghold) {
  StartBattle({.Mode = 2, .StrongholdRemainOccupancy = 500});
  Tweens().Info(kOpponent).Hp.SetMin(1);
  Tweens().Info(kOpponent).TotalDamage.SetAllValue(100);
  EXPECT_FALSE(Parser().IsFinalAttack(kSelf, 449, false));
  EXPECT_TRUE(Parser().IsFinalAttack(kSelf, 450, false));

  Tweens().StartDecreaseHpAndShield(kOpponent, 399, true);
  EXPECT_FALSE(Parser().CheckGetHurtWillBeDead(kOpponent));
  Tweens().StartDecreaseHpAndShield(kOpponent, 1, true);
  EXPECT_TRUE(Parser().CheckAnyPlayerDead());
}

// The row is built for the opponent, so its enemy is the own player. Hero 1 is selected and has a
// curse of 2, while slots 0 and 3 on the bench add up to 4. Revenge drops its fraction, and 60 -
// 45 seconds makes 15.
TEST_F(ValueTweens, GathersARowAsEachPlayerSeesIt) {
  StartBattle({});
  const HeroSlot cursed{.Buffs = {{SlotBuffType::BuffCurse, 2}, {SlotBuffType::BuffRevenge, 40.9f}}};
  kernel_.Get<PlayerInfoProtocolModel>().GetPlayerInfo(kSelf).HeroSlots = {cursed, cursed, {}, cursed};
  auto& results = kernel_.Get<RoundBattleResultProtocolModel>();
  results.RecordRoundResultEnd(kOpponent, {.RowResults = {{}, {}, {}}});
  results.RecordRoundResultEnd(kSelf, {.RowResults = {{}, {.HeroSlot = cursed}, {}},
                                       .SelectedHeroIndexes = {1},
                                       .PosBuffInfo = {.RowState1 = {{.EffectType = PosBuffType::Burn}}},
                                       .RemainSeconds = 45});

  const RowBattleInfo row = kernel_.Get<RowBattleInfoBuilder>().BuildRowBattleData(kOpponent, RowType::SecondRow);
  const PlayerRowInfo& enemy = row.EnemyRowInfo;
  EXPECT_EQ(std::tuple(enemy.RevengeValue, enemy.HasCurseAmount, enemy.BenchHasCurseAmount, enemy.DeployPassedTime),
            std::tuple(40, 2, 4, 15));
  EXPECT_TRUE(enemy.HasBurnPosBuff && enemy.RowHasCurse);
  EXPECT_FALSE(row.SelfRowInfo.HasBurnPosBuff || row.SelfRowInfo.RowHasCurse);
}

}  // namespace
}  // namespace zandrel
