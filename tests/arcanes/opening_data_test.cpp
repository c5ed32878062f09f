/*
 * Checks the numbers shown at the opening of a round, and which cards a resumed round puts on the
 * table. The fixture records how the last round ended and sets the server's current values and
 * effects; the builder then leads from the first to the second in steps. Life, Shield and Mana
 * flatten those steps into lists, so that one expectation covers a whole sequence.
 */
#include <gmock/gmock.h>

#include "battle/deploy/opening/stage_data.h"
#include "battle/deploy/recovery/resumed_cards.h"
#include "battle/model/battle_state_module.h"
#include "battle/model/state/hit_effects.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/rounds.h"
#include "framework/inject/kernel.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;

class OpeningDataTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so changes to these values do not leak into the
  // next one. The last round's end (900, 50, 4) differs from the current values (777, 99, 9), so a
  // mix-up of the two sources shows in the results.
  OpeningDataTest() {
    BattleStateModule(kernel_);
    kernel_.Bind<StartNewRoundTweeningDataBuilder>();
    kernel_.Get<RoundCountsProtocolModel>().SetRoundCounts(2);
    kernel_.Get<RoundBattleResultProtocolModel>().RecordRoundResultEnd(
        PlayerType::Self, {.CurrentHP = 900, .CurrentShield = 50, .CurrentMana = 4, .CurrentSwitchPokerCount = 1});

    PlayerInfoData& self = Self();
    self.MaxHP = self.CurrentMaxHP = 1000;
    self.MaxShield = self.CurrentMaxShield = 100;
    self.CurrentHP = 777;
    self.CurrentShield = 99;
    self.CurrentPokerMana = 9;
    self.SwitchPokerCount = 3;
    self.DrawEffects = {{1, EffectType::DrawEffectHeal, 150.9f},
                        {1, EffectType::DrawEffectAddShield, 20},
                        {1, EffectType::DrawEffectAddMana, 1.5f},
                        {1, EffectType::DrawEffectAddManaByRounds, 1.5f}};
    self.HitEffects = {{1, HitEffectType::HitEffectEachRoundBleeding, 300},
                       {1, HitEffectType::HitEffectEachRoundReduceShield, 500},
                       {1, HitEffectType::HitEffectEachRoundReduceMana, 1}};
    self.ActivatedMasteryEffects = {
        {Category::CategoryHP, 40}, {Category::CategoryShield, 30}, {Category::CategoryMana, -2}};
    self.TeamBuffs = {{TeamBuffType::TeamBuffBless, 1, 37},
                      {TeamBuffType::TeamBuffConcentration, 1, 3},
                      {TeamBuffType::TeamBuffConfession, 1, 1}};
  }

  PlayerInfoData& Self() { return kernel_.Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self); }
  // Hit effects are recorded anew on each call, before the data is built, so a test may edit the
  // player's effects first and then call this.
  StartNewRoundTweeningData Build() {
    kernel_.Get<HitEffectRecorder>().RecordFromServer();
    return kernel_.Get<StartNewRoundTweeningDataBuilder>().BuildData()[PlayerType::Self];
  }

  // The order is that of the steps: starting value, draw effects, hits, mastery, and last the
  // blessing or the final value.
  static std::vector<int> Life(const StartNewRoundTweeningData& d) {
    return {d.DirtyHp, d.FinishDrawEffectHp, d.FinishAppendHitHp, d.FinishMasteryHp, d.FinishBlessHp};
  }
  static std::vector<int> Shield(const StartNewRoundTweeningData& d) {
    return {d.DirtyShield, d.FinishDrawEffectShield, d.FinishAppendHitShield, d.FinishMasteryShield, d.FinalShield};
  }
  static std::vector<int> Mana(const StartNewRoundTweeningData& d) {
    return {d.DirtyMana, d.FinishDrawEffectMana, d.FinishAppendHitMana, d.FinishMasteryAndRoundGainMana, d.FinalMana};
  }

  Kernel kernel_;
};

// Life goes 900 + 150 capped at 1000, - 300, + 40, + 37. The shield stops at 0 under a loss of
// 500, and its last value is the server's 99, not the 30 reached by the steps. The two mana gains
// of 1.5 add 2 and not 3, since each is cut to a whole number. Switches rise from 1 to 3, hence 2.
TEST_F(OpeningDataTest, LeadsFromLastRoundsValuesToTheServers) {
  const StartNewRoundTweeningData data = Build();
  EXPECT_THAT(Life(data), ElementsAre(900, 1000, 700, 740, 777));
  EXPECT_THAT(Shield(data), ElementsAre(50, 70, 0, 30, 99));
  EXPECT_THAT(Mana(data), ElementsAre(4, 6, 5, 7, 9));
  EXPECT_EQ(data.MasteryAndRoundGainAddMana, 4);
  EXPECT_EQ(data.HealSwitchPokerCount, 2);
}

// The heal of 150 is now a loss, 900 to 750. Bleeding for 5000 stops at 1, and the mastery's 40
// cannot lower that further. The sequence still ends on the server's 777, while the shield's gain
// of 30 stays a gain.
TEST_F(OpeningDataTest, BloodMutationTurnsHealsIntoLossesThatNeverKill) {
  Self().TeamBuffs.push_back({TeamBuffType::TeamBuffBloodMutation, 1, 1});
  Self().HitEffects[0].Value = 5000;
  const StartNewRoundTweeningData data = Build();
  EXPECT_THAT(Life(data), ElementsAre(900, 750, 1, 1, 777));
  EXPECT_EQ(data.BlessHealHp, -37);
  EXPECT_EQ(data.MasteryHealShield, 30);
}

// When the resumed round is the current one, its effects are already in the server's values, so no
// step may apply them again.
TEST_F(OpeningDataTest, AResumedRoundRestsOnTheServersValues) {
  auto& rounds = kernel_.Get<RoundCountsProtocolModel>();
  rounds.SetLastTimeResumedRoundCount(2);
  EXPECT_THAT(Life(Build()), ElementsAre(777, 777, 777, 777, 777));
  EXPECT_EQ(Build().BlessHealHp, 0);

  // In a resumed first round mana still starts from 0, not from the recorded 4, and reaches the
  // server's 9 at the first step.
  rounds.SetRoundCounts(1);
  rounds.SetLastTimeResumedRoundCount(1);
  EXPECT_THAT(Mana(Build()), ElementsAre(0, 9, 9, 9, 9));
}

TEST(ResumedCardsTest, OnlyCardsThatTheArcaneAccountsForReachTheTable) {
  using enum ArcaneIDType;
  const std::vector<PokerCard> pack = PokerCardTool::ParseCards("2s 3s 4s 5s 6s 7s 8s 9s ts js qs ks as 2h 3h 4h");
  // A plain hand is 13 cards. A pair makes 15 and a picked card 14, but 15 with PickPokerCard
  // means the choice is still open, so only 13 lie on the table. Heal adds no cards, so a 14th is
  // left out.
  const struct {
    ArcaneIDType Arcane;
    std::size_t Reported, OnTable;
    bool IsPickOpen;
  } cases[] = {{AdditionalPoker, 13, 13, false},
               {AdditionalPair, 15, 15, false},
               {PickPokerCard, 14, 14, false},
               {PickPokerCard, 15, 13, true},
               {Heal, 14, 13, false}};
  for (const auto& [arcane, reported, onTable, isPickOpen] : cases) {
    const auto cards = std::span(pack).first(reported);
    EXPECT_EQ(ResumePokerCorrectionTool::GetTableCards(arcane, cards).size(), onTable);
    EXPECT_EQ(ResumePokerCorrectionTool::IsPickOpen(arcane, cards), isPickOpen);
  }
  // With 16 cards reported, the first three are dropped, so the hand begins at the fourth.
  EXPECT_EQ(ResumePokerCorrectionTool::FilterOutUnusualCards(SwitchPokerHand, pack).front(), pack[3]);
}

}  // namespace
}  // namespace zandrel
