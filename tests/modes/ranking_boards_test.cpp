/*
 * Checks how the player's present trophies are merged into a board that the server sent earlier,
 * how reward bands are looked up and titled, when a board is asked for again, and which notes the
 * server sends for a language. The merge tests put a made-up board and a trophy count straight
 * into the protocol models and let the builder combine them. BuildData reads both at the moment of
 * the call, so they have to be set before it. The later tests play lobby scripts and count the
 * server's calls, or call the server with no lobby at all.
 */
#include "modes/boards/model/ranking_boards.h"
#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "modes/boards/ranking_boards_handlers.h"
#include "net/protocols/modes/ranking_boards.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

class RankingBoards : public LobbyTest {
 protected:
  // The player's own tag, as the server gave it: the guild server knows the player by it.
  std::string self_;

  // The base has to run first: the tag comes from the account info that it prepares. A failed
  // assertion here also keeps the test body from running, so no test compares boards with an empty
  // tag.
  void SetUp() override {
    LobbyTest::SetUp();
    self_ = Get<AccountInfo>().FriendInviteCode;
    ASSERT_FALSE(self_.empty());
    Get<AccountInfo>().Name = "Me";
    // Novice is the starting point because the Rookie board takes in only novices. A test of
    // anyone else has to switch it off itself.
    SetNovice(true);
  }

  static void SetTrophies(int trophies) { Get<GetArenaRankProtocolModel>().SetTrophies(trophies); }
  static void SetNovice(bool isNovice) { Get<IsNovicePlayerProtocolModel>().SetPackage({isNovice}); }

  // `count` players of the server, the first with `top` trophies and each next one `step` fewer.
  static std::vector<TopPlayers> Board(int count, int top, int step) {
    // Ranks count from 1 but names and tags from 0, so "T20" has rank 21. Board(5, 500, 100) gives
    // T0 to T4 with 500, 400, 300, 200 and 100 trophies; a step of 0 makes them all tie.
    std::vector<TopPlayers> board;
    for (int index = 0; index < count; ++index) {
      board.push_back({.Rank = index + 1,
                       .Name = "P" + std::to_string(index),
                       .Trophies = top - index * step,
                       .PlayerTag = "T" + std::to_string(index)});
    }
    return board;
  }

  static void Store(BoardType type, std::vector<TopPlayers> board, int currentRank) {
    Get<RankingBoardsProtocolModel>().SetCurrentSeasonPackage(
        {.TopPlayers = std::move(board), .CurrentRank = currentRank}, type);
  }

  // The index counts from 0, one below the rank; -1 means that nobody on the board has the tag.
  static int IndexOf(const std::vector<TopPlayers>& players, const std::string& tag) {
    const auto found = std::ranges::find(players, tag, &TopPlayers::PlayerTag);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
  }
};

TEST_F(RankingBoards, MergesThePlayerAtThePresentTrophies) {
  const auto& builder = Get<RealTimeSortRankingBuilder>();
  EXPECT_EQ(builder.BuildData(BoardType::Global).SelfRank, -1);  // Nothing stored: empty, unranked.

  // Trophies run from 2000 down to 550, and T20 has 2000 - 20 * 50 = 1000. The stored rank of 77
  // must give way to the place found by merging.
  Store(BoardType::Global, Board(30, 2000, 50), 77);
  SetTrophies(1000);
  SortedRankingBoardsData data = builder.BuildData(BoardType::Global);
  ASSERT_EQ(data.Players.size(), 31u);
  EXPECT_EQ(data.SelfRank, 22);  // After the twenty above 1000, and after the one at 1000, whom the server has.
  EXPECT_EQ(data.Players[20].PlayerTag, "T20");
  EXPECT_EQ(data.Players[21].PlayerTag, self_);
  // Whoever stands below the player moves down one place, so the ranks have to be numbered anew
  // without a gap or a repeat.
  for (int index = 0; index < 31; ++index) EXPECT_EQ(data.Players[index].Rank, index + 1);

  // A full board whose last has as many trophies: left exactly as sent, and the server's rank stands.
  std::vector<TopPlayers> full = Board(100, 1000, 0);
  full[99].Rank = 100;
  // The player still has 1000 trophies. Ties go behind those already listed, which would be place
  // 101 on a board that holds 100.
  Store(BoardType::Global, full, 345);
  data = builder.BuildData(BoardType::Global);
  EXPECT_EQ(data.Players.size(), 100u);
  EXPECT_EQ(data.SelfRank, 345);
  EXPECT_EQ(IndexOf(data.Players, self_), -1);

  // One trophy more: in after all those of 1000, whose order stays, and the last of them drops out.
  SetTrophies(1001);
  // Nothing is stored again: the board held is the same, and the trophy count alone changes the
  // outcome.
  data = builder.BuildData(BoardType::Global);
  ASSERT_EQ(data.Players.size(), 100u);
  EXPECT_EQ(data.SelfRank, 1);
  EXPECT_EQ(data.Players[1].PlayerTag, "T0");
  EXPECT_EQ(data.Players[99].PlayerTag, "T98");
}

TEST_F(RankingBoards, MovesThePlayersOwnEntryAndKeepsRookiesToNovices) {
  const auto& builder = Get<RealTimeSortRankingBuilder>();
  std::vector<TopPlayers> board = Board(5, 500, 100);
  board[4].PlayerTag = self_;  // 100 trophies when the server answered.
  Store(BoardType::Rookie, board, 5);
  // 350 lies between T1 with 400 and T2 with 300, so the player's entry goes from place 5 to place
  // 3. The size stays 5 because the entry is moved, not added a second time.
  SetTrophies(350);
  SortedRankingBoardsData data = builder.BuildData(BoardType::Rookie);
  EXPECT_EQ(data.SelfRank, 3);
  EXPECT_EQ(data.Players[2].Trophies, 350);
  EXPECT_EQ(data.Players.size(), 5u);

  SetNovice(false);
  // Neither of these boards has the player's tag, so only the board type and the novice flag can
  // decide.
  EXPECT_FALSE(builder.NeedAppendSelf(BoardType::Rookie, Board(3, 500, 100)));
  EXPECT_TRUE(builder.NeedAppendSelf(BoardType::Global, Board(3, 500, 100)));
  data = builder.BuildData(BoardType::Rookie);  // Still on the server's list: still moved.
  EXPECT_EQ(data.SelfRank, 3);
}

TEST_F(RankingBoards, RewardBandsReadByTheirNameAndTheirSpan) {
  GetAllRankingAwardDefineProtocolModel rewards;
  EXPECT_TRUE(rewards.GetRankingAwardDefines(BoardType::Local).empty());
  // The description holds a backslash and an "n" as two characters, which reading it must turn
  // into a real line break. "Area12" is the board that BoardType::Local has to find.
  rewards.RecordDefines({.Boards = {{.Name = "Elite", .Awards = {{1, 1, {}}}, .Description = "a\\nb"},
                                    {.Name = "Area12", .Awards = {{1, 3, {}}, {4, 10, {}}}}},
                         .EndTime = "2026-07-01 00:00:00"});
  EXPECT_EQ(rewards.GetDescription(BoardType::Global), "a\nb");
  EXPECT_EQ(rewards.GetRankingAwardDefines(BoardType::Local).size(), 2u);
  rewards.RecordDefines({.Boards = {{.Name = "Novice"}}});
  EXPECT_EQ(rewards.GetRankingAwardDefines(BoardType::Local).size(), 2u);  // Kept: not named again.

  const auto& parser = Get<RankingRewardListContentParser>();
  // Title is both an expected value and the label that tells which band failed.
  struct Band {
    int Start, End;
    bool IsTop;
    int Frame, Icon;
    std::string Title;
  };
  // The band 1~3 gets frame and icon 1 but is no top ranking, as it spans several places. The band
  // 4~4 is a single place and still no top ranking. A single place is titled "4", not "4~4".
  for (const Band& band : {Band{2, 2, true, 2, 2, "2"}, Band{4, 10, false, 0, 1, "4~10"},
                           Band{1, 3, false, 1, 1, "1~3"}, Band{4, 4, false, 0, 1, "4"}}) {
    const auto info = parser.BuildRankingRewardListContentViewInfo({band.Start, band.End, {}});
    EXPECT_EQ(info.IsTopRanking, band.IsTop) << band.Title;
    EXPECT_EQ(info.Frame, band.Frame) << band.Title;
    EXPECT_EQ(info.TopRankingIcon, band.Icon) << band.Title;
    EXPECT_EQ(info.RankingTitle, band.Title);
  }
}

TEST_F(RankingBoards, CoolDownsArePerBoardAndTickWhileClosed) {
  // The server's counts are running totals: going from 2 to 3 means one new call after the panel
  // is opened again. The 181 seconds pass with the panel closed, so a cool-down that stood still
  // meanwhile would leave the count at 2.
  Play(R"(tap @LobbyRanking
          wait personal_board/top_list
          tap @RankingGlobalTab
          wait 0.5
          tap @RankingGuildTab
          wait 0.5
          tap @RankingRookieTab
          wait 0.5
          server expect GetArenaRankingBoard 2
          server expect GetGuildRankingBoard 1
          tap ranking_boards/close
          wait 181
          tap @LobbyRanking
          wait personal_board/top_list
          server expect GetArenaRankingBoard 3)");
  // Sends nothing more: the guild board's half hour is not over.
  Play("tap @RankingGuildTab\nwait 0.5\nserver expect GetGuildRankingBoard 1");
}

// A guild that players founded is ranked by its members' trophies among the others.
TEST_F(RankingBoards, TheGuildBoardRanksTheRealmsGuilds) {
  // Three guilds of the server and the founded one make four rows, so row 3 must appear and row 4
  // must not. Bob is the founder, and his 59000 trophies are the whole score of "Oak Hall".
  Play(R"(server guilds 3
          server rival Bob trophies 59000
          server guild found Bob "Oak Hall"
          tap @LobbyRanking
          wait personal_board/top_list
          tap @RankingGuildTab
          wait guild_board/rows/name[3]
          expect guild_board/rows/name[0] "Bran Keep"
          expect guild_board/rows/name[1] "Oak Hall"
          expect guild_board/rows/score[1] "59000"
          expect no guild_board/rows/name[4])");
}

TEST_F(RankingBoards, AnAnswerWithoutABoardKeepsTheOneHeld) {
  Play("tap @LobbyRanking\nwait personal_board/top_list");
  const auto before = Get<RankingBoardsProtocolModel>().GetCurrentSeasonTopPlayers(BoardType::Rookie);
  // With an empty list the comparison of sizes at the end would prove nothing.
  ASSERT_FALSE(before.empty());
  // The refusal is set before the long wait, so that the board asked for once the cool-down is
  // over is the one refused.
  Play("server refuse GetArenaRankingBoard -1\ntap ranking_boards/close\nwait 200\ntap @LobbyRanking\nwait 1");
  EXPECT_EQ(Get<RankingBoardsProtocolModel>().GetCurrentSeasonTopPlayers(BoardType::Rookie).size(), before.size());
}

class RankingRewardsServer : public ServerTest {};

TEST_F(RankingRewardsServer, TheNoteBelowTheBandsComesInTheRequestsLanguage) {
  // Gathers the note of each board and then the season's, always in that order, so that notes of
  // two languages can be compared by index.
  const auto notesOf = [this](const std::string& lang) {
    std::vector<std::string> notes;
    for (const auto& board : Call<GetAllRankingAwardDefineCommand>({.Lang = lang, .Area = 1}).Boards)
      notes.push_back(board.Description);
    notes.push_back(Call<GetSeasonRankingAwardDefineCommand>({.Lang = lang}).Description);
    return notes;
  };
  const std::vector<std::string> english = notesOf("EN");
  ASSERT_EQ(english.size(), 4u);
  // A language that the server does not know gets the English notes.
  EXPECT_EQ(notesOf("XX"), english);
  for (const std::string lang : {"TW", "CN", "VN", "MY", "ID", "JP", "TH"}) {
    const std::vector<std::string> notes = notesOf(lang);
    // Has to be fatal: the loop below uses the same index for both lists.
    ASSERT_EQ(notes.size(), english.size()) << lang;
    for (size_t index = 0; index < notes.size(); ++index) {
      EXPECT_NE(notes[index], english[index]) << lang;
      EXPECT_EQ(notes[index], notes[0]) << lang;
      EXPECT_NE(notes[index].find("5000"), std::string::npos) << lang;
    }
  }
}

}  // namespace
}  // namespace zandrel
