// A round's opening in the real scene, against the local server.
#include <gmock/gmock.h>

#include "battle/deploy/deploy_facade.h"
#include "battle/deploy/model/card_arrangement.h"
#include "battle/deploy/opening/opening_stages.h"
#include "battle/deploy/opening/round_recorder.h"
#include "battle/link/socket_facade.h"
#include "battle/model/poker_rules.h"
#include "battle/model/state/player_info.h"
#include "battle/model/state/room_state.h"
#include "lobby/prepare_battle_observer.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class OpeningTest : public LobbyTest {
 protected:
  // Returns with the title still on screen, so a test that needs the opening over has to wait for
  // the title to go.
  void ReachTitle() { Play("server battle search 0\n server battle calm\n tap lobby/battle\n wait round_title 30"); }
  // The reference is to the model's live data: what a test writes through it is what the next run
  // of the stages shows.
  static PlayerInfoData& Self() { return Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self); }

  // Game seconds until a fresh run of the stages ends.
  double TimeStages() {
    auto& refresh = Get<NewRoundPlayerInfoRefreshHandler>();
    bool hasEnded = false;
    refresh.RegisterOnRefreshEndEvent([&] { hasEnded = true; });
    const double start = driver_.Seconds();
    refresh.RefreshPlayerInfo();
    driver_.WaitUntil([&] { return hasEnded; }, 10);
    // The callback refers to the local hasEnded, so it is taken out before returning; a later
    // refresh would otherwise write to a variable that is gone.
    refresh.RegisterOnRefreshEndEvent(nullptr);
    return driver_.Seconds() - start;
  }
};

TEST_F(OpeningTest, EachRoundHasItsTitleAndTheLastItsOwn) {
  // Set before ReachTitle taps into the battle, so that the second round, reached after the
  // resolve, is already the final one.
  Play("server battle rounds 2");
  ReachTitle();
  Play(R"(expect round_title "Round 1"
          shot round-title
          wait no round_title
          expect round_counter "Round 1"
          wait 3
          server battle rows draw draw draw
          server battle resolve
          wait round_title 120
          expect round_title/@BattleFinalRound
          shot final-round-title
          wait round_counter/@BattleFinalRound)");
}

TEST_F(OpeningTest, OnlyStagesWithSomethingToShowTakeTime) {
  ReachTitle();
  // The battle's own opening has to pass first, so that TimeStages measures only the run it starts
  // itself.
  Play("wait no round_title\n wait 4");
  EXPECT_NEAR(TimeStages(), 2.2, 0.1);

  // One draw effect and one team buff add about 2 s between them: 2.2 s becomes 4.2 s.
  Self().DrawEffects = {{1, EffectType::DrawEffectAddShield, 20}};
  Self().TeamBuffs = {{TeamBuffType::TeamBuffBless, 1, 37}};
  EXPECT_NEAR(TimeStages(), 4.2, 0.15);
}

TEST_F(OpeningTest, AForcedQuitLeavesNothingArmed) {
  ReachTitle();
  Play("wait no round_title");
  bool hasEnded = false;
  Get<NewRoundPlayerInfoRefreshHandler>().RegisterOnRefreshEndEvent([&] { hasEnded = true; });
  Get<DeployDeckCardFacade>().ForceQuit();
  // The plain stages take 2.2 s, so in 6 s a run that had survived the quit would have reached its
  // end and set hasEnded.
  Play("wait 6\n expect no clock");
  EXPECT_FALSE(hasEnded);
}

TEST_F(OpeningTest, AResumeIntoTheSameRoundForgetsTheHeldMessage) {
  ReachTitle();
  const PlayerBattleState state{.CurrentHP = 123, .HeroSlots = Self().HeroSlots};
  auto& recorder = Get<NewBattleRoundPacketRecorder>();
  // The answer carries round 1, the round already open, with an HP of 123. Using the held message
  // afterwards must not bring back an older HP.
  ResumePickCardStateResultPacket answer{.NewRoundPacket = {1, 50, Self().DrawnCards, {state, state}}};
  EXPECT_FALSE(recorder.CatchPacketByResume(answer));
  recorder.UseCatchedPacket();
  EXPECT_EQ(Self().CurrentHP, 123);

  // One card short of the hand that was drawn, the answer is refused with an exception.
  answer.NewRoundPacket.DrawnPokerCards.pop_back();
  EXPECT_THROW(recorder.CatchPacketByResume(answer), std::out_of_range);
}

TEST_F(OpeningTest, ASpectatorFollowsTheWatchedCards) {
  Play("server battle calm\n server battle host 7");
  Get<PrepareBattleObserver>().StartSpectateBattle(7, 0);
  Play("wait round_title 30\n wait no round_title\n wait 1");

  std::vector<PokerCard> cards = Get<DeployDeckCardModel>().GetCurrentUpTo13Cards();
  std::swap(cards.front(), cards.back());
  // The complement of the hand's mask, cut to the pack, holds just the cards not in the hand, so
  // the added card is no duplicate. With the ends swapped as well, the watched cards differ from
  // the shown ones in both order and number.
  cards.push_back(PokerCardTool::MaskToCards(~PokerCardTool::ToMask(cards) & kWholePack).front());
  Get<CommandInvoker>().RecvPacket(
      RawPacket::Of(SetPickCardsPacket{.SelectedCards = cards, .SelectedHeroHandIndexes = {0, -1, -1}}));
  Play("wait extra_frame\n wait 1");
  EXPECT_EQ(Get<DeployDeckCardModel>().GetCurrentTotalCards(), cards);
}

TEST_F(OpeningTest, TheRuleTextsFillEveryPage) {
  // The page counts are exact, so adding or dropping a page in the table means changing them here
  // too.
  const PokerRulesDefineData& rules = Get<PokerRulesDefineTable>().GetAllRules();
  EXPECT_EQ(rules.GamesRulesContent.size(), 2u);
  EXPECT_THAT(rules.GamesRulesContent.front(), ::testing::HasSubstr("runs out, arrange"));
  EXPECT_EQ(rules.SkillRulesDetail.size(), 6u);
  EXPECT_EQ(rules.PokerRankRulesContent.size(), 9u);
}

}  // namespace
}  // namespace zandrel
