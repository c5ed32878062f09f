/*
 * Exercises hero decks at three depths: the text form of a deck's evolution states, the client's
 * deck model on its own, and the client's commands answered by the test server. The server tests
 * share the fixture's kernel, where the deck module is set up first, and the player whose record
 * the server keeps. A command is sent, the server is settled, and only then are the client's
 * models or the server's saved and battle decks read.
 */
#include "devserver/decks/decks.h"

#include <gtest/gtest.h>

#include <limits>

#include "app/model/game_system_define.h"
#include "boosts/model/deck_boost_steps.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "decks/model/hero_bag_parser.h"
#include "devserver/app/accounts.h"
#include "devserver/heroes/heroes.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/model/player_heroes.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum HeroTransState;

TEST(EvolutionSet, ReadsWhatItCanAndWritesOnlyWholeDecks) {
  using Convertor = HeroTransStateConvertor;
  const std::string normal = Convertor::GetDefaultStatesString();
  // Text that doesn't split into 13 parts reads as the default. In the last case each part is read
  // alone: 257 counts as 1 and 256 as 0, as their low bytes do, while 2, x, an empty part and -1
  // give 0.
  const std::pair<std::string, std::string> cases[] = {
      {"", normal},
      {"1_1_1", normal},
      {"1_1_1_1_1_1_1_1_1_1_1_1_1_", normal},
      {"1_2_x__257_256_ 1_+1_-1_0_0_0_1", "1_0_0_0_1_0_1_1_0_0_0_0_1"}};
  for (const auto& [text, read] : cases)
    EXPECT_EQ(Convertor::ConvertToString(Convertor::ConvertToEnum(text)), read) << text;
  EXPECT_EQ(Convertor::ConvertToString(Convertor::States(12)), "");
  EXPECT_EQ(Convertor::GetNewStates({Normal, Normal}, Evolve, 1), (Convertor::States{Normal, Evolve}));
  // Index 1 is past the end of a list of one, so the list comes back unchanged.
  EXPECT_EQ(Convertor::GetNewStates({Normal}, Evolve, 1), (Convertor::States{Normal}));
}

TEST(DeckModel, FormsFollowTheirHeroes) {
  GetHeroDeckLocalModel decks;
  decks.InsertTeamWithPackage({}, 5);
  decks.InsertTeamWithPackage({}, 6);
  // Deck 5 is already there: the second insert replaces it and moves it to the end, so the count
  // stays at two.
  decks.InsertTeamWithPackage({.ArcaneID = ArcaneIDType::Heal, .DeckID = 9, .Heroes = {{1}, {2}, {3}}}, 5);
  ASSERT_EQ(decks.GetAllTeamState().size(), 2u);
  EXPECT_EQ(decks.GetAllTeamState().back().DeckId, 5);

  // Hero 7 takes slot 0 from hero 1, giving 7, 2, 3. The swap with slot 2 gives 3, 2, 7, and the
  // evolved state moves along with the hero.
  decks.PutHero(5, 7, 0, Evolve);
  decks.SwapHero(5, 0, 2);
  EXPECT_EQ(decks.GetHeroTeamByDeckId(5), (std::vector{3, 2, 7}));
  EXPECT_EQ(decks.GetHeroTransState(5, 2), Evolve);
  decks.RemoveHero(5, 2);
  EXPECT_EQ(decks.GetHeroID(5, 2), -1);
  EXPECT_EQ(decks.GetHeroTransState(5, 2), Normal);
  EXPECT_THROW(decks.PutHero(5, 7, 13, Normal), std::out_of_range);

  decks.ClearHeroDeck(5);
  EXPECT_EQ(decks.GetHeroTeamByDeckId(5), (std::vector{-1, -1, -1}));
  EXPECT_EQ(decks.GetArcaneIdByDeckId(5), ArcaneIDType::Heal);
  // The emptied slot is marked evolved so that the paste has a state to reset; the paste also
  // changes the deck's length from three to two.
  decks.SetHeroTransState(5, 0, Evolve);
  decks.PasteHeroDeck(5, {ArcaneIDType::AddShield, "10", {8, 9}});
  EXPECT_EQ(decks.GetHeroTeamByDeckId(5), (std::vector{8, 9}));
  EXPECT_EQ(decks.GetHeroTransState(5, 0), Normal);
  EXPECT_EQ(decks.GetMasterySet(5), "10");
}

TEST(DeckModel, AMissingDeckTakesNoEdits) {
  const LogCapture log;
  GetHeroDeckLocalModel decks;
  // Setting and reading the mastery of a missing deck is silent, so the log must be checked before
  // PutHero, which does write a line.
  decks.SetMasterySet(3, "1");
  EXPECT_EQ(decks.GetMasterySet(3), "");
  EXPECT_TRUE(log.Lines().empty());
  decks.PutHero(3, 7, 0, Evolve);
  EXPECT_EQ(log.Lines(), std::vector<std::string>{"GetTargetDeckTeamState failed, Not found by deckID: 3"});
  EXPECT_EQ(decks.GetHeroTransState(3, 0), Normal);
}

class DeckServerTest : public ServerTest {
 protected:
  DeckServerTest() { DeckModule(*kernel_); }

  int Save(const devserver::SavedDeck& deck) {
    // Stays -1 if no answer comes, which fails a check for success (0) as well as one for refusal
    // (above 0).
    int result = -1;
    auto& step = kernel_->Get<SetDeckSetQueueCommand>();
    // The callback writes to a local, so it is registered before the send and has to run while the
    // server settles, before this returns.
    step.RegisterOnEndOfExecuted([&](int code) { result = code; });
    step.SendDeck(deck.DeckID, deck.MasterySet, deck.ArcaneID, deck.Heroes, deck.EvoSet);
    server_.Settle();
    return result;
  }
};

TEST_F(DeckServerTest, ANewAccountCanFightAtOnce) {
  HeroModelModule(*kernel_);
  kernel_->Get<HeroTablesLoader>().Load();
  auto& bag = kernel_->Get<HeroBagParser>();
  // Before any answer has arrived, the current deck counts as having room.
  EXPECT_TRUE(bag.HasEmptySlotInCurrentDeck());

  devserver::GrantHeroCards(player_, 41001, 1);
  ASSERT_TRUE(RunStep<GetPlayerAllHeroesInfoQueueCommand>());
  ASSERT_TRUE(RunStep<GetCurrentDeckInfoQueueCommand>());
  ASSERT_TRUE(RunStep<GetDeckQueueCommand>());
  EXPECT_FALSE(bag.HasEmptySlotInCurrentDeck());
  EXPECT_EQ(bag.GetTeamCaptainId(), devserver::kStartingHeroes.front());
  EXPECT_EQ(bag.GetCurrentInBagHeroInfo(), std::vector{41001});
  // The 14 owned are the 13 starting heroes, which fill the deck, and the one granted above.
  EXPECT_EQ(Count(bag.GetNotOwnedHeroInfo()), bag.GetHumanCount() - 14);

  // This edits the client's model only: the hero joins 41001 in the bag, while the server's battle
  // deck below is still full.
  kernel_->Get<GetHeroDeckLocalModel>().RemoveHero(bag.GetCurrentDeckId(), 4);
  EXPECT_EQ(bag.GetFirstEmptySlotIndexInCurrentDeck(), 4);
  EXPECT_EQ(bag.GetCurrentInBagHeroInfo().size(), 2u);

  const devserver::BattleDeck deck = devserver::GetBattleDeck(player_);
  EXPECT_EQ(Count(deck.Heroes), kDeckSlotCount);
  EXPECT_EQ(deck.Arcane.SkillType, ArcaneSkillType::AdditionalPoker);
}

// The server's numbers may be anything: they neither overflow nor size a list of billions.
// An answer out of range fails its call, and the last good one stays.
TEST_F(DeckServerTest, TurnsDownDeckNumbersOutOfRange) {
  HeroModelModule(*kernel_);
  auto& bag = kernel_->Get<HeroBagParser>();
  auto& define = kernel_->Get<GetGameSystemDefineProtocolModel>();
  auto& current = kernel_->Get<GetCurrentDeckInfoProtocolModel>();
  // Deck 7 is accepted because no range is known yet. The range set next, five decks from 1,
  // leaves it in place, hence index 6 below.
  current.SetPackage({.CurrentDeckID = 7});
  define.SetPackage({.Defines = {.MainDeckDefine = {1, 5}}});
  constexpr int kLargest = std::numeric_limits<int>::max();
  constexpr int kSmallest = std::numeric_limits<int>::min();
  // Besides the sums that would overflow, a negative amount and one merely too large, 101, are
  // refused.
  for (const auto& [first, amount] : {std::pair{kSmallest, 5}, {1, kLargest}, {kLargest, 5}, {1, -1}, {1, 101}}) {
    EXPECT_THROW(define.SetPackage({.Defines = {.MainDeckDefine = {first, amount}}}), UnusableAnswer);
  }
  EXPECT_EQ(bag.GetDeckAmount(), 5);
  EXPECT_EQ(bag.GetCurrentDeckIndex(), 6);
  EXPECT_EQ(bag.ConvertDeckIndexToDeckID(0), 1);
  // 0 and 6 lie just outside the range 1 to 5.
  for (const int deckId : {0, 6, kLargest, kSmallest}) {
    EXPECT_THROW(current.SetPackage({.CurrentDeckID = deckId}), UnusableAnswer);
  }
  current.SetPackage({.CurrentDeckID = 5});
  EXPECT_EQ(bag.GetCurrentDeckIndex(), 4);
}

TEST_F(DeckServerTest, SavesOnlyWhatThePlayerMayUse) {
  using Deck = devserver::SavedDeck;
  const Deck start = devserver::GetSavedDeck(player_, 0);
  // Each entry spoils one thing in a fresh copy of a deck that is otherwise the saved one, so a
  // refusal can only come from that change.
  void (*const spoilers[])(Deck&) = {
      [](Deck& deck) { deck.DeckID = 99; },
      [](Deck& deck) { deck.Heroes.pop_back(); },
      [](Deck& deck) { deck.Heroes[1] = deck.Heroes[0]; },
      [](Deck& deck) { deck.Heroes[1] = 41001; },
      [](Deck& deck) { deck.EvoSet[0] = '1'; },
      [](Deck& deck) { deck.ArcaneID = ArcaneIDType::PickPokerCard; },
      [](Deck& deck) { deck.MasterySet[0] = '2'; },
      [](Deck& deck) { deck.MasterySet[3] = '1'; },
      [](Deck& deck) { deck.MasterySet += '0'; },
  };
  for (const auto spoil : spoilers) {
    Deck deck = start;
    spoil(deck);
    EXPECT_GT(Save(deck), 0) << ToJson(deck);
  }
  // Compared whole, so a refused save can't leave even part of itself behind.
  EXPECT_EQ(ToJson(devserver::GetSavedDeck(player_, 0)), ToJson(start));

  Deck deck = start;
  // An empty slot, unlike a missing one, may be saved.
  deck.Heroes.back() = -1;
  EXPECT_EQ(Save(deck), 0);
  player_.State<devserver::Profile>().Lv = 5;
  // replace changes deck.MasterySet itself, so the comparison after settling is with the text that
  // was sent.
  kernel_->Get<SetMasterySetQueueCommand>().SendSetMasterySetProtocol(0, deck.MasterySet.replace(0, 6, "21-002"));
  kernel_->Get<SwitchCurrentArcaneQueueCommand>().SendSwitchCurrentMasterSkillProtocol(0, ArcaneIDType::Heal);
  server_.Settle();
  EXPECT_EQ(kernel_->Get<SetMasterySetProtocolModel>().GetMasterySet(), deck.MasterySet);

  const devserver::BattleDeck fighting = devserver::GetBattleDeck(player_);
  // The slot emptied above is left out rather than passed on as -1: 13 less one.
  EXPECT_EQ(fighting.Heroes.size(), 12u);
  EXPECT_EQ(fighting.Arcane.SkillType, ArcaneSkillType::Heal);
  EXPECT_FLOAT_EQ(fighting.Mastery.ToMasteryEffect().IncHeroBaseAtk, 0.04f);
  EXPECT_EQ(fighting.Mastery.ToMasteryEffect().IncRowAtk, (std::vector{0.f, 0.f, 0.08f}));
}

}  // namespace
}  // namespace zandrel
