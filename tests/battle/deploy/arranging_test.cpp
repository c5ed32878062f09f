/*
 * Checks the deploy phase in two ways: card and hero rules are called directly with known hands,
 * and the table is played through touches in a running scene. A table test opens a round with
 * DealRound or OpenRound, acts through Play, Place and the taps, and hands the server's messages
 * in with Receive. It then compares what the table shows, from Cards and Rows, with the packets
 * collected in Sent. Rows gives the hand index of the hero in each row, with -1 for an empty one.
 */
#include "battle/deploy/heroes/hand_presenter.h"
#include "battle/deploy/heroes/hero_handler.h"
#include "battle/deploy/model/hero_slot_data.h"
#include "battle/deploy/model/recommend_decks.h"
#include "battle/deploy/model/row_status.h"
#include "battle/model/state/player_info.h"
#include "framework/random/random.h"
#include "tests/battle/deploy/table_test.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;
using ::testing::SizeIs;
using ::testing::UnorderedElementsAreArray;

TEST(Proposals, AreLegalAndKeepEveryCard) {
  Random::Seed(1);
  for (int deal = 0; deal < 100; ++deal) {
    // The remainder gives hands of up to three cards over the usual count, 25 deals of each size,
    // so the extra cards are covered as well.
    const std::vector<PokerCard> cards = RandomCards(kDeckCardCount + deal % 4);
    const std::vector<PokerDeck> decks = RecommendDeckTypeBuilder::GetRecommendDecks(cards);
    ASSERT_THAT(decks, SizeIs(testing::AllOf(testing::Ge(1), testing::Le(6))));
    for (const PokerDeck& deck : decks) {
      EXPECT_TRUE(PokerCardTool::CheckDeckIsLegal(PokerCardTool::GetCardsByDeck(deck)));
      // Compared as a multiset: a proposal may reorder the cards but not lose or double one, extra
      // cards included.
      EXPECT_THAT(PokerCardTool::GetCardsByDeck(deck), UnorderedElementsAreArray(cards));
    }
  }
}

// The thresholds are in the evaluator's units, so they go stale whenever its scores change.
TEST_F(TableTest, EachWinRateCoversAboutAFifthOfTheDeals) {
  constexpr int kDeals = 500;
  Random::Seed(1);
  std::array<std::array<int, 5>, kRowCount> counts{};
  for (int deal = 0; deal < kDeals; ++deal) {
    const auto decks = RecommendDeckTypeBuilder::GetRecommendDecks(RandomCards(kDeckCardCount));
    // Only the first proposal of each deal is judged.
    const std::vector<PokerCard> cards = PokerCardTool::GetCardsByDeck(decks.front());
    for (int row = 0; row < kRowCount; ++row) {
      const auto hand = PokerCardTool::GetRowCards(cards, kRowTypes[row]);
      ++At(counts[row], Get<PokerRankClassWinRateTable>().GetWinRate(hand, row));
    }
  }
  for (const auto& row : counts) {
    // An even spread puts 100 of the 500 deals in each of the five rates. The allowance is 33, so
    // from 67 to 133 passes.
    for (const int count : row) EXPECT_NEAR(count, kDeals / 5, kDeals / 15);
  }
}

TEST(ForcedHeroes, FillEmptyRowsWithTheFirstFreeHeroes) {
  // The second argument lists the heroes that may not be used. Hero 2 is placed and 0 is barred,
  // so 1 and 3 fill the empty rows. Below, only hero 5 is left, and the other two rows stay at -1.
  EXPECT_THAT(ForceFindHeroIndexTool::ForceGetHeroIndexes({2, -1, -1}, std::vector{0}), ElementsAre(2, 1, 3));
  EXPECT_THAT(ForceFindHeroIndexTool::ForceGetHeroIndexes({-1, -1, -1}, std::vector{0, 1, 2, 3, 4}),
              ElementsAre(5, -1, -1));
}

TEST_F(TableTest, RowsAreNamedAndJudged) {
  // The rows are three queens, a heart flush, and a straight from 5 to 9. A row may not beat the
  // one after it, so the flush makes both itself and the straight illegal while the queens stay
  // legal.
  const auto cards = PokerCardTool::ParseCards("qs qh qd 2h 4h 6h 9h jh 5s 6d 7s 8c 9c");
  const EachRowStatusData rows = Get<EachRowStatusDataBuilder>().BuildEachRowStatusData(cards);
  EXPECT_THAT(rows[0].RankClass, testing::EndsWith("  ATKx3"));
  EXPECT_TRUE(rows[0].IsLegal);
  EXPECT_FALSE(rows[1].IsLegal || rows[2].IsLegal);
  const NotLegalReasonData reason = Get<EachRowNotLegalReasonDataBuilder>().GetReasonData(2, cards);
  EXPECT_EQ(reason.Bigger.Class + ">" + reason.Smaller.Class, "Flush>Straight");
  EXPECT_EQ(Get<EachRowAnalysisTipDataBuilder>().GetTipData(cards, 0).WinRateMsg, "Very high");
  EXPECT_EQ(Get<EachRowAnalysisTipDataBuilder>().GetTipData(cards, 2).WinRateMsg, "Very low");

  const auto& great = Get<GreatClassEffectDataBuilder>();
  EXPECT_THAT(great.BuildGreatClassEffectData(cards).NeedPlayGreatClassEffect, ElementsAre(true, false, false));
  // The same cards given as the earlier arrangement mean that no row is newly great, so nothing is
  // played.
  EXPECT_FALSE(great.BuildGreatClassEffectData(cards, cards).IsAnyRowNeedPlayEffect());
  // A single blinded card is enough to keep its row's effect from playing.
  Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self).BlindedCards = {cards[0]};
  EXPECT_FALSE(great.BuildGreatClassEffectData(cards).IsAnyRowNeedPlayEffect());
}

TEST_F(TableTest, AttackIsRoundedBeforeTheRowAndCutAfter) {
  PlayerInfoData& self = Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self);
  self.MasteryEffect.IncRowAtk = {1.1f, 1, 1};
  self.PosBuffInfo.RowState2 = {{1, PosBuffType::IncAtk, 1.5f}, {1, PosBuffType::DecAtk, 0.5f}};
  using enum HeroCardSlotPlace;
  // Halves go to the even number: 15 x 1.5 = 22.5 gives 22, and 25 x 1.5 = 37.5 gives 38. In row 0
  // the rounded 22 x 1.1 = 24.2 is cut to 24. 100 x 12 is held at 1000, and 101 x 1.5 x 0.5 =
  // 75.75 is cut to 75.
  const std::tuple<int, float, HeroCardSlotPlace, int> cases[] = {
      {15, 1.5f, Hand, 22}, {25, 1.5f, Hand, 38}, {15, 1.5f, Row0, 24}, {100, 12, Hand, 1000}, {101, 1, Row2, 75}};
  for (const auto& [attack, buff, place, expected] : cases) {
    const HeroSlot slot{{.Attack = attack}, {{SlotBuffType::BuffIncAtk, buff}}};
    EXPECT_EQ(Get<BattleHeroCardSlotDataBuilder>().GetFinalAttack(PlayerType::Self, slot, place), expected);
  }
}

TEST_F(TableTest, HeroesArePlacedSwappedAndTakenBack) {
  std::vector<HeroSlot> hand = Hand();
  // While hero 4 is in the hand, this aura lifts the placed hero 0 from 100 to 150. Once hero 4
  // stands in a row itself, the value is back at 100.
  hand[4].Hero.Skill.AuraSets_A = {{.AuraType = AuraType::AuraRiseBattleHeroAtk, .Values = {1.5f}}};
  DealRound(hand);
  Place(0, 2);
  Play("expect row_hero[2]/value \"150\"");
  Play("tap hand_hero[4]/touch\ntap at hand_hero[4]");
  EXPECT_THAT(Rows(), ElementsAre(4, -1, 0));
  Play("expect row_hero[2]/value \"100\"");

  // Tapping one row and then another swaps their heroes.
  TapRow(0);
  TapRow(2);
  EXPECT_THAT(Rows(), ElementsAre(0, -1, 4));
  // The second tap of the two falls on a card that has just left.
  TapRow(2);
  // Row 2 is still selected, so hero 1 takes that place from hero 4 and does not go to the empty
  // row 1.
  Play("tap hand_hero[1]/touch\ntap at hand_hero[1]");
  EXPECT_THAT(Rows(), ElementsAre(0, -1, 1));
  TapRow(0);
  Play("tap row_hero[0]/clear");
  EXPECT_THAT(Rows(), ElementsAre(-1, -1, 1));

  // The finger goes down and stays there, since the manual shows only while the card is held.
  driver_.Touch(TouchPhase::Began, driver_.WaitFor("hand_hero[3]").Rect().WorldPosition());
  Play("wait skill_manual\nexpect hero_name \"Lian\"\nshot skill-manual");
  driver_.Touch(TouchPhase::Ended, {});
  Play("expect no skill_manual");
}

// A hero's revenge counter shows while it is charged; a blinded hero's skill stays hidden.
TEST_F(TableTest, TheSkillManualShowsTheRevengeCounter) {
  std::vector<HeroSlot> hand = Hand();
  // Two charges of 2.5 are shown as their sum, 5.
  hand[3].Buffs = {{SlotBuffType::BuffRevenge, 2.5f}, {SlotBuffType::BuffRevenge, 2.5f}};
  hand[5].Buffs = {{SlotBuffType::BuffBlinded, 1}};
  DealRound(hand);
  // The checks in then run between touch and release. The wait afterwards lets the manual close,
  // so one left open cannot answer for the next card.
  const auto hold = [this](int index, std::string_view then) {
    driver_.Touch(TouchPhase::Began, driver_.WaitFor(Format("hand_hero[{0}]", index)).Rect().WorldPosition());
    Play(std::string(then));
    driver_.Touch(TouchPhase::Ended, {});
    Play("wait 0.3\nexpect no skill_manual");
  };
  hold(3, "wait skill_manual\nexpect skill_manual/revenge \"* 5 /100000\"");
  hold(4, "wait skill_manual\nexpect no skill_manual/revenge");
  hold(5, "wait 0.6\nexpect no skill_manual");
}

TEST_F(TableTest, ChangesAreUploadedOnceThePlayerPauses) {
  DealRound();
  // The second upload waits for a pause after the last swap: it is not out after 4.5 s but has
  // gone a second later, with the cards as they then stand.
  Play("tap card1/button\ntap card11/button\nwait 2\ntap card0/button\ntap card12/button\nwait 4.5");
  ASSERT_THAT(Get<Sent>().Uploads, SizeIs(1));
  driver_.Wait(1);
  ASSERT_THAT(Get<Sent>().Uploads, SizeIs(2));
  EXPECT_EQ(Get<Sent>().Uploads[1].SelectedCards, Cards());
  EXPECT_FALSE(Get<Sent>().Uploads[1].Valid);
}

TEST_F(TableTest, FinishIsRepeatedUntilAcknowledged) {
  driver_.AllowError("Did not received server's respond");
  DealRound();
  for (int row = 0; row < kRowCount; ++row) Place(row + 1, row);
  // The server does not answer, so within 6 s the finish goes out a second time with the same
  // heroes. After the answer, another 6 s add none.
  Play("tap finish/ready\nwait 6");
  ASSERT_THAT(Get<Sent>().Finishes, SizeIs(2));
  EXPECT_THAT(Get<Sent>().Finishes[1].SelectedHeroHandIndexes, ElementsAre(1, 2, 3));
  Receive(SetUpBattleRoundRespondResultPacket{});
  driver_.Wait(6);
  EXPECT_THAT(Get<Sent>().Finishes, SizeIs(2));
}

TEST_F(TableTest, TimeOutDuringTheDealSendsThisRoundAndStaysLocked) {
  // An earlier round is dealt first, so that cards left over from it would be noticed in what is
  // sent.
  DealRound();
  std::vector<HeroSlot> hand = Hand();
  // Hero 0 is locked and may not be chosen. Hero 5 is bound to the row its buff names, row 1, so
  // the free heroes 1 and 2 fill the others: 1, 5, 2.
  hand[0].Buffs = {{SlotBuffType::BuffLockSlot, 1}};
  hand[5].Buffs = {{SlotBuffType::BuffMad, 1}};
  const auto cards = PokerCardTool::ParseCards("as ah ad 2c 4d 6h 8s tc 3d 5c 9h js kd");
  // One second is shorter than the deal, so the time runs out while the cards are still on their
  // way.
  OpenRound(hand, 1, cards);
  Play("wait 4\nexpect card0/button disabled\nexpect proposal[0] disabled\nexpect hand_hero[1]/touch disabled");
  ASSERT_THAT(Get<Sent>().Finishes, SizeIs(1));
  const SetUpBattleRoundPacket sent = Get<Sent>().Finishes[0];
  EXPECT_THAT(sent.SelectedCards, UnorderedElementsAreArray(cards));
  EXPECT_EQ(sent.SelectedCards, Cards());
  EXPECT_THAT(sent.SelectedHeroHandIndexes, ElementsAre(1, 5, 2));
}

TEST_F(TableTest, ANewHandThatCrossesTheFinishIsSentAndStaysLocked) {
  DealRound();
  for (int row = 0; row < kRowCount; ++row) Place(row, row);
  Play("tap finish/ready");
  const auto cards = PokerCardTool::ParseCards("as ah ad 2c 4d 6h 8s tc 3d 5c 9h js kd");
  // The new hand comes after the tap on finish. The finish that is recorded must carry these cards
  // in the order shown, and the table must not open up again.
  Receive(PokerSkillSwitchPokerHandResultPacket{Get<PlayerInfoProtocolModel>().GetSelfInfo().PlayerIndex, 0, cards});
  Play("wait 4.2\nexpect card0/button disabled\nexpect proposal[0] disabled");
  Play("tap at switch_cards\nwait 0.2\nexpect no switch_panel");
  ASSERT_THAT(Get<Sent>().Finishes, SizeIs(1));
  EXPECT_THAT(Get<Sent>().Finishes[0].SelectedCards, UnorderedElementsAreArray(cards));
  EXPECT_EQ(Get<Sent>().Finishes[0].SelectedCards, Cards());
}

TEST_F(TableTest, LocksTakeTheMiddleCardsFirstAndNoMoreThanThereAre) {
  int& count = Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self).LockPokerCount;
  count = 3;
  // The rows start at cards 0, 3 and 8, so their middles are 1, 5 and 10; the middle row's is
  // locked first. Counts out of range are cut: 14 locks every card and -1 locks none.
  EXPECT_THAT(Get<LockPokerCardParser>().GetLockedIndexes(), ElementsAre(5, 1, 10));
  count = 14;
  EXPECT_THAT(Get<LockPokerCardParser>().GetLockedIndexes(), SizeIs(kDeckCardCount));
  count = -1;
  EXPECT_THAT(Get<LockPokerCardParser>().GetLockedIndexes(), IsEmpty());
}

TEST_F(TableTest, ForceQuitLeavesNothingDue) {
  // Quits at three different moments of the opening, as each may have other timers and animations
  // under way.
  for (const double seconds : {0.2, 1.2, 1.7}) {
    OpenRound(Hand(), 3);
    driver_.Wait(seconds);
    Get<DeployDeckCardFacade>().ForceQuit();
    // Uploads made before the quit are allowed and forgotten here. Finishes are not cleared, so
    // none may have been sent at any time.
    Get<Sent>().Uploads.clear();
    Play("wait 6\nexpect no card0\nexpect no hand_hero\nexpect no row_status\nexpect no finish");
    EXPECT_THAT(Get<Sent>().Uploads, IsEmpty());
    EXPECT_THAT(Get<Sent>().Finishes, IsEmpty());
  }
}

TEST_F(TableTest, TheServersArrangementIsShownBeforeThePhaseEnds) {
  DealRound();
  Place(0, 0);
  Place(1, 1);
  // Differs from what the player has on the table, in cards as well as heroes, so the check below
  // can only pass if the server's version is taken over.
  const auto used = PokerCardTool::ParseCards("qs 2h 5s 7d 7s 6d 8h 9c kh ks kc 3c 3h");
  RoundResult result{.SelectedHeroIndexes = {1, 4, 2}};
  for (const RowType row : kRowTypes) {
    const auto cards = PokerCardTool::GetRowCards(used, row);
    result.RowResults.push_back({.Cards = {cards.begin(), cards.end()}});
  }
  int ends = 0;
  Get<DeployDeckCardFacade>().RegisterOnDeployDeckEndEvent([&](bool) { ++ends; });
  const PlayerBattleState state{.HeroSlots = Hand()};
  // Both sides get the same state and result, so it does not matter which of the two is the
  // player's.
  Receive(RoundBattleResultPacket{round_, false, {state, state}, {result, result}});
  EXPECT_EQ(Cards(), used);
  EXPECT_THAT(Rows(), ElementsAre(1, 4, 2));
  // Hero 0 was placed by the player but not used by the server, so it has to be back in the hand.
  EXPECT_FALSE(Get<DeployHeroCardPresenter>().CheckSlotStatusIsBlank(0));
  // The arrangement is on screen at once, but the phase ends only some time later, within a
  // second, and just once.
  EXPECT_EQ(ends, 0);
  driver_.Wait(1);
  EXPECT_EQ(ends, 1);
}

TEST_F(TableTest, HeroesThatCannotBePlacedAreDropped) {
  driver_.AllowError("cannot stand on row");
  driver_.AllowError("is cut to 6");
  std::vector<HeroSlot> hand = Hand();
  // There are only rows 0 to 2, so a hero bound to row 7 is left unplaced. The seventh hero added
  // below is more than the hand holds and is cut.
  hand[2].Buffs = {{SlotBuffType::BuffMad, 7}};
  hand.push_back(hand[0]);
  DealRound(hand);
  EXPECT_THAT(Rows(), ElementsAre(-1, -1, -1));
  // Only the first 3 can be used: the second is the same hero again, 6 is past the last hand index
  // of 5, and the fourth entry has no row.
  Get<DeployHeroHandler>().SetRecoveredHero(std::vector{3, 3, 6, 1});
  EXPECT_THAT(Rows(), ElementsAre(3, -1, -1));
}

TEST_F(TableTest, ARefusedEvolutionMayBeTriedAgain) {
  std::vector<HeroSlot> hand = Hand();
  hand[0].Hero.EvoLv = 1;
  hand[0].Hero.EvoSkill.SkillID = 110011;
  DealRound(hand);
  // Result 1 refuses the evolution and 0 grants it. The second pass works only if the refusal gave
  // the button back; after the grant the dialog says that it is used.
  for (const int result : {1, 0}) {
    TapHand(0);
    Play("tap hand_hero[0]/evolve\ntap evolve_dialog/confirm");
    Receive(EvolveHeroResultPacket{result});
  }
  TapHand(0);
  Play("tap hand_hero[0]/evolve\ntap evolve_dialog/used\nexpect @SwitchHeroSkillUsedInSameRound");
}

TEST_F(TableTest, ASpectatorChangesAndSendsNothing) {
  OpenRound(Hand(), 8);
  Get<EnterBattleDefineModel>().SetData({.BattleOpponentType = BattleOpponentType::Spectate});
  driver_.Wait(3);
  const std::vector<PokerCard> cards = Cards();
  Play("tap card0/button\ntap card12/button\ntap proposal[1]");
  Place(0, 0);
  // With the 3 s before, this runs past the round's 8 s, so the end of the phase is covered too:
  // even then nothing is sent.
  driver_.Wait(6);
  EXPECT_EQ(Cards(), cards);
  EXPECT_THAT(Rows(), ElementsAre(-1, -1, -1));
  EXPECT_THAT(Get<Sent>().Uploads, IsEmpty());
  EXPECT_THAT(Get<Sent>().Finishes, IsEmpty());
}

// Counts and places that the server cannot mean are logged, and the table goes on as it was.
TEST_F(TableTest, AnswersThatCannotBeTakenAreLoggedAndDropped) {
  for (const char* error : {"cannot replace", "cannot be played", "Skipped battle message"}) driver_.AllowError(error);
  DealRound();
  const int self = Get<PlayerInfoProtocolModel>().GetSelfInfo().PlayerIndex;
  const std::vector<PokerCard> cards = Cards();
  const PlayerBattleState state{.MaxHP = 100, .CurrentMaxHP = 100, .CurrentHP = 100, .HeroSlots = Hand()};
  Get<PlayerInfoProtocolModel>().GetPlayerInfo(PlayerType::Self).SwitchPokerCount = 1;
  Play("tap switch_cards\ntap switch_panel/card0/button\ntap switch_panel/confirm");
  ASSERT_THAT(Get<Sent>().SwitchRequests, ElementsAre(1));
  // Four answers that do not fit: two cards for the one asked for, four additional cards, a hero
  // index one past the last, and a new round with a hand of two. Each leaves its own line in the
  // log.
  Receive(NormalSkillSwitchPokerResultPacket{self, PokerCardTool::ParseCards("as ad"), 0});
  Receive(PokerSkillAdditionalPokerResultPacket{self, 0, PokerCardTool::ParseCards("as ad ac 4h")});
  Receive(EvolvedHeroPacket{self, kHandHeroCount, {}});
  Receive(NewBattleRoundPacket{round_ + 1, 90, PokerCardTool::ParseCards("as ad"), {state, state}});
  Play("wait 2\nexpect no switch_panel");
  for (const char* line : {"2 cards cannot replace", "arcane's 4 cards", "message 111", "round 2 cannot"}) {
    Play(Format("expect log \"{0}\"", line));
  }
  EXPECT_EQ(Cards(), cards);
  // Swapping two cards still works, so the dropped messages have not left the table locked.
  Play("tap card0/button\ntap card1/button");
  EXPECT_NE(Cards(), cards);
}

}  // namespace
}  // namespace zandrel
