/*
 * Checks how the battle history turns what the server sends into what the player sees. A deck's
 * text is read into heroes, arcane and mastery, and a battle's mode into the key of its title. The
 * other tests hand a package to the protocol model through SetPackage and read it back as list
 * rows and, by room number, as details. The last two also drive the screen with scripts: they open
 * and close the history once, put in their own package, and open it again to look at the rows or
 * the detail.
 */
#include "modes/history/model/battle_history.h"
#include "app/model/account_info.h"
#include "framework/localization/localization.h"
#include "modes/history/battle_history_handlers.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

// The text has three parts split by "|": the arcane, the heroes and the mastery. Heroes are split
// by "-" and the numbers within one by "_".
TEST(BattleHistoryDecks, ReadWhatIsThereAndZeroTheRest) {
  struct Case {
    std::string Text;
    IdLvData Arcane;
    std::vector<std::array<int, 4>> Heroes;  // avatar, level, evolve level, form
    std::string Mastery;
  };
  // An empty place between two dashes is skipped, and a part past the third is ignored. A word
  // where a number belongs reads as 0, so "x_5" is still a hero, with avatar 0 and level 5. The
  // evolve level counts only together with the form: in "100201_5_9" the 9 is dropped and both
  // stay 0.
  const std::vector<Case> cases{
      {"3_2|100201_5--100300_7_2_1|1,2,3", {3, 2}, {{100201, 5, 0, 0}, {100300, 7, 2, 1}}, "1,2,3"},
      {"3_2|100201_5_9|", {3, 2}, {{100201, 5, 0, 0}}, ""},
      {"3_2|100201_5|m|extra", {3, 2}, {{100201, 5, 0, 0}}, "m"},
      {"3|x_5", {3, 0}, {{0, 5, 0, 0}}, ""},
      {"", {0, 0}, {}, ""},
      {"nonsense", {0, 0}, {}, ""},
      {"1_1|||", {1, 1}, {}, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.Text);
    const DeckData deck = StringToDeckConverter(test.Text);
    EXPECT_EQ(deck.Arcane.ID, test.Arcane.ID);
    EXPECT_EQ(deck.Arcane.Lv, test.Arcane.Lv);
    EXPECT_EQ(deck.Mastery, test.Mastery);
    // The loop below indexes the expected heroes by the deck's own size, so a difference in length
    // has to stop the test here.
    ASSERT_EQ(deck.Heroes.size(), test.Heroes.size());
    for (std::size_t index = 0; index < deck.Heroes.size(); ++index) {
      const HeroIdLvData& hero = deck.Heroes[index];
      EXPECT_EQ((std::array{hero.AvatarID, hero.Lv, hero.EvoLv, static_cast<int>(hero.TransState)}),
                test.Heroes[index]);
    }
  }
}

TEST(BattleHistoryDecks, EveryBattleKindHasItsKey) {
  // The modes are plain numbers so that values such as -1 and 42 can be tried too. A mode without
  // a title gives an empty key.
  for (const auto& [mode, key] : std::vector<std::pair<int, std::string>>{{0, "NormalGame"},
                                                                          {5, "Challenge"},
                                                                          {7, ""},
                                                                          {8, "RankedMatchTitle"},
                                                                          {9, ""},
                                                                          {10, "DebugBattle"},
                                                                          {-1, ""},
                                                                          {42, ""}}) {
    EXPECT_EQ(BattleModeNameBuilder::GetGameModeNameKey(static_cast<GameMode>(mode)), key) << mode;
  }
}

using BattleHistory = LobbyTest;

TEST_F(BattleHistory, ThePlayerIsTheLoserUnlessHeWonAndAChallengesComputerIsItsDemon) {
  auto& model = Get<GetPlayerBattleHistoryProtocolModel>();
  // Names and masteries tell winner from loser: "Win" goes with "w" and "Lose" with "l". A row
  // that mixes up the sides therefore shows it at once.
  const auto battle = [](int room, GameMode mode, bool forced, bool isWinner) {
    return BattleHistoriesData{.RoomID = room,
                               .GameMode = static_cast<int>(mode),
                               .ForceMatchAI = forced,
                               .IsWinner = isWinner,
                               .Winner = {.Name = "Win", .Lv = 3},
                               .Loser = {.Name = "Lose", .Lv = 4},
                               .WinnerDeck = "1_1|10011_2|w",
                               .LoserDeck = "2_2|10012_3|l"};
  };
  // Only battle 2 is both a challenge and forced onto a computer, so only its opponent takes the
  // demon's name. Battle 3 lacks the forced match and battle 4 the challenge, and both keep the
  // name that was sent.
  model.SetPackage({{battle(1, GameMode::NormalGame, false, false), battle(2, GameMode::Challenge, true, true),
                     battle(3, GameMode::Challenge, false, false), battle(4, GameMode::NormalGame, true, false)}});
  const auto& rows = model.GetBattleHistoryInfo();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Self.Name, "Lose");
  EXPECT_EQ(rows[0].Oppo.Name, "Win");
  const std::string demon = Get<LocalizationTextDefineModel>().GetTextByKey("HeroCountryDemon");
  EXPECT_EQ(rows[1].Oppo.Name, demon);
  // Details are found by room number, not by place in the list: room 2 is the row at index 1, and
  // both must give the opponent the same name.
  EXPECT_EQ(model.GetBattleHistoryDetailById(2)->Oppo.PlayerName, demon);
  EXPECT_EQ(rows[2].Oppo.Name, "Win");
  EXPECT_EQ(rows[3].Oppo.Name, "Win");
  const auto detail = model.GetBattleHistoryDetailById(1);
  ASSERT_TRUE(detail.has_value());
  // The player lost battle 1, so his own deck is the loser's and the opponent's is the winner's.
  EXPECT_EQ(detail->Self.DeckDatas.Mastery, "l");
  EXPECT_EQ(detail->Oppo.DeckDatas.Mastery, "w");
  EXPECT_FALSE(model.GetBattleHistoryDetailById(99).has_value());

  // A new package replaces the rows of the last one rather than adding to them, so an empty one
  // clears the list.
  model.SetPackage({});
  EXPECT_TRUE(model.GetBattleHistoryInfo().empty());
}

// Each side is named as its battle named it. The tutorial's battle comes before the player has a name, and its server
// gave the sparring partner a name of its own.
TEST_F(BattleHistory, EachSideIsNamedAsItsBattleNamedIt) {
  Get<AccountInfo>().Name = "Wren";
  const std::string partner = Get<LocalizationTextDefineModel>().GetTextByKey("TrainingModeOpponentName");
  struct Case {
    GameMode Mode;
    std::string SelfName;
    std::string ExpectedSelf;
    std::string ExpectedOppo;
  };
  // An empty own name falls back on the account's name. The opponent is sent as "Tamsin" in every
  // case, yet the tutorial and the training show the partner's text instead.
  const std::vector<Case> cases{
      {GameMode::Tutorial, "", "Wren", partner},
      {GameMode::Training, "Wren", "Wren", partner},
      {GameMode::NormalGame, "Wren", "Wren", "Tamsin"},
      {GameMode::FriendInvitedGame, "", "Wren", "Tamsin"},
  };
  // Rooms are numbered from 1 in the order of the cases, as the size is read before the battle is
  // added.
  GetPlayerBattleHistoryResultPackage package;
  for (const Case& test : cases) {
    package.BattleHistories.push_back({.RoomID = std::ssize(package.BattleHistories) + 1,
                                       .GameMode = static_cast<int>(test.Mode),
                                       .IsWinner = true,
                                       .Winner = {.Name = test.SelfName},
                                       .Loser = {.Name = "Tamsin"}});
  }
  auto& model = Get<GetPlayerBattleHistoryProtocolModel>();
  model.SetPackage(package);
  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(static_cast<int>(cases[index].Mode));
    // The row's own ID leads to its detail, so the list and the detail are held to the same two
    // names.
    const BattleHistoryMainInfo& row = model.GetBattleHistoryInfo().at(index);
    EXPECT_EQ(row.Self.Name, cases[index].ExpectedSelf);
    EXPECT_EQ(row.Oppo.Name, cases[index].ExpectedOppo);
    const auto detail = model.GetBattleHistoryDetailById(row.ID);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->Self.PlayerName, cases[index].ExpectedSelf);
    EXPECT_EQ(detail->Oppo.PlayerName, cases[index].ExpectedOppo);
  }
}

// Only a battle of the arena moves trophies: the rows of the others show no trophy figure at all, rather than numbers
// that nothing names.
TEST_F(BattleHistory, OnlyAnArenaBattlesRowShowsTrophies) {
  Play(R"(tap menu/toggle
          tap menu/BattleHistory
          wait history
          tap history/close
          wait no history)");
  // Each battle carries the same trophies whatever its mode, so a figure missing from a row can
  // only be due to the mode and not to a zero.
  const auto battle = [](int room, GameMode mode) {
    return BattleHistoriesData{.RoomID = room,
                               .GameMode = static_cast<int>(mode),
                               .IsWinner = true,
                               .Winner = {.Name = "Wren", .Trophies = 30, .ChangeTrophies = 30},
                               .Loser = {.Name = "Tamsin", .Trophies = 18, .ChangeTrophies = -30},
                               .InsertTime = "2026-06-10T04:00:00+08:00"};
  };
  Get<GetPlayerBattleHistoryProtocolModel>().SetPackage(
      {{battle(1, GameMode::NormalGame), battle(2, GameMode::Tutorial), battle(3, GameMode::FriendInvitedGame)}});
  // Rows count from 0, so waiting for mode[2] makes sure that all three are there before anything
  // is counted. One figure of each kind among three rows is the arena's, and a gain is written
  // with its plus sign.
  Play(R"(tap menu/toggle
          tap menu/BattleHistory
          wait history/rows/mode[2]
          expect history/rows/self_trophies count 1
          expect history/rows/oppo_trophies count 1
          expect history/rows/change count 1
          expect history/rows/self_trophies "30"
          expect history/rows/change "+30"
          expect history/rows/oppo_trophies "18")");
}

// The opponent's deck can be copied unless it holds a hero twice, as the tutorial's sparring partner's does: then its
// button greys out over the reason, rather than offering what every tap refuses.
TEST_F(BattleHistory, ADeckThatHoldsAHeroTwiceIsNotOfferedForCopying) {
  Play(R"(tap menu/toggle
          tap menu/BattleHistory
          wait history
          tap history/close
          wait no history)");
  struct Case {
    GameMode Mode;
    std::string OpponentsDeck;
    bool CanCopy;
  };
  // The first deck holds 10034 at both ends, while the second has three different heroes. An empty
  // deck repeats nothing, so it may be copied.
  const std::vector<Case> cases{
      {GameMode::Tutorial, "1_1|10034_1-10032_1-10034_1|", false},
      {GameMode::NormalGame, "1_1|10034_1-10032_1-10022_1|", true},
      // A hero in two skins is still one hero.
      {GameMode::Training, "1_1|10011_1-1001101_1|", false},
      {GameMode::NormalGame, "1_1||", true},
  };
  // The player wins each battle, which makes the loser's deck the opponent's. His own deck holds
  // no hero twice and so cannot be what disables the button.
  GetPlayerBattleHistoryResultPackage package;
  for (const Case& test : cases) {
    package.BattleHistories.push_back({.RoomID = std::ssize(package.BattleHistories) + 1,
                                       .GameMode = static_cast<int>(test.Mode),
                                       .IsWinner = true,
                                       .Winner = {.Name = "Wren"},
                                       .Loser = {.Name = "Tamsin"},
                                       .WinnerDeck = "1_1|10011_1-10012_1|",
                                       .LoserDeck = test.OpponentsDeck,
                                       .InsertTime = "2026-06-10T04:00:00+08:00"});
  }
  Get<GetPlayerBattleHistoryProtocolModel>().SetPackage(package);
  Play(R"(tap menu/toggle
          tap menu/BattleHistory
          wait history/rows/mode[3])");
  for (std::size_t index = 0; index < cases.size(); ++index) {
    SCOPED_TRACE(cases[index].OpponentsDeck);
    // The rooms were numbered from 1, so the case at index 0 is room 1.
    Get<BattleHistoryContentBuilderHandler>().BuildDetails(static_cast<std::int64_t>(index) + 1, "");
    // Both halves are checked each time: an enabled button must come without the reason, and a
    // disabled one with it.
    Play(cases[index].CanCopy ? "expect detail/copy enabled\nexpect no detail/cannot_copy"
                              : "expect detail/copy disabled\nexpect detail/cannot_copy @BagDeckCannotCopeDeck");
  }
}

}  // namespace
}  // namespace zandrel
