/*
 * Checks the contest's dialogs, cards and builders against season states written by the tests
 * themselves. Most tests fill a server answer by hand, record it in ContestBattleStateTxtModel,
 * and then ask a builder or parser for its verdict or open a dialog and follow it with a Play
 * script. The record has to come first, because the builders and dialogs judge by what the models
 * hold at that moment. Two tests go through server commands and a Restart instead, so that the
 * game fetches the state on its own.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "driver/screen.h"
#include "framework/text/format.h"
#include "modes/contest/dialogs/dialog_presenters.h"
#include "modes/contest/model/contest_state.h"
#include "modes/contest/panel/fight_reward_builder.h"
#include "modes/contest/panel/ranking_builder.h"
#include "modes/contest/panel/ranking_card_view.h"
#include "modes/contest/rules/level_rule_handler.h"
#include "modes/contest/rules/written_rule_presenter.h"
#include "modes/contest/season/season_anim_builder.h"
#include "modes/contest/widgets/claim_reward_panel.h"
#include "tests/support/lobby_test.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

TEST(ContestRuleTable, TakesTheFirstCellWithItsEscapes) {
  TempDataFolder folder;
  const std::string path = folder.PathOf("rules.csv");
  // In the literal, \\n and \\c reach the file as a backslash and a letter, while \n ends a row.
  // The header and the empty row yield no rule, and the cell after the comma is dropped. The
  // stream is a temporary, so the file is flushed and closed before the table loads it.
  std::ofstream(path) << "text\nFirst\\nline\\c with a comma,not this\n\nSecond\n";
  LocalizationContestBattleRuleTable table;
  table.LoadLocalization(path);
  EXPECT_EQ(table.GetRules(), (std::vector<std::string>{"First\nline, with a comma", "Second"}));
}

class ContestPanels : public LobbyTest {
 protected:
  // Keeps the order in which FindWidgets yields the widgets, so comparing with a list checks count
  // and order as well as wording.
  std::vector<std::string> Texts(std::string_view target) {
    std::vector<std::string> texts;
    for (const Object* widget : FindWidgets(target)) texts.push_back(TextOf(*widget));
    return texts;
  }

  // The season as the state file would hold it, with its start and end around now.
  void StoreSeason(ContestBattleSeasonState state, double startedSecondsAgo, double endsInSeconds,
                   ContestBattleRegisterState registered, int boardRows) {
    // Read once, so that the start and the end lie exactly the given seconds from the same
    // instant. A negative endsInSeconds puts the end in the past.
    const DateTime now = Get<GameDateTimeRegulator>().GetAccuracyServerTime();
    GetPlayerContestBattleStateResultPackage answer;
    answer.SeasonInfo = {
        .SeasonID = 3,
        .State = state,
        .StartTime = DateTimeConverter::ConvertDateTimeToServerFormat(now.AddSeconds(-startedSecondsAgo)),
        .BattleTime = DateTimeConverter::ConvertDateTimeToServerFormat(now),
        .CheckPoints = {DateTimeConverter::ConvertDateTimeToServerFormat(now)},
        .EndTime = DateTimeConverter::ConvertDateTimeToServerFormat(now.AddSeconds(endsInSeconds))};
    answer.RegisterInfo.RegisterState = registered;
    // The rows stay default-built, since these tests depend only on whether the board has any.
    answer.RankingBoard.resize(boardRows);
    // The flags go with the season part and the register part, in that order. The board needs
    // neither: the own-card test passes false twice and still reads its rows.
    Get<ContestBattleStateTxtModel>().RecordPackage(answer, true, true);
  }
};

TEST_F(ContestPanels, RuleDialogsListTheirRows) {
  Get<ContestBattleRulePresenter>().OpenPanel();
  // Indexes start at 0, so finding row 5 and no row 6 pins the list to exactly six rows. The same
  // pair of checks is used for the levels and the reward bands below.
  Play("wait rules/rule_row[5]\nexpect no rules/rule_row[6]\nshot contest-rules");
  EXPECT_EQ(Texts("rules/title"), std::vector<std::string>{PatternOfKey("LobbyGamePlay")});

  // Levels 4 to 0 from the top, each with the trophies it asks for; the trophy rule of one in columns of ten.
  Play("tap rules/close\nwait no rules");
  Get<ContestBattleLvRuleHandler>().OpenPanel();
  Play("wait levels/level_row[4]\nexpect no levels/level_row[5]");
  EXPECT_EQ(Texts("level_row/trophies"), (std::vector<std::string>{"700+", "450+", "250+", "100+", "0+"}));
  // Row 0 is the top one, level 4. Waiting for trophy_row[19] makes sure that twenty rows are
  // built before the columns are counted, and twenty in columns of ten make two.
  Play("tap level_row[0]/trophyRule\nwait trophy_rule/trophy_row[19]\nshot contest-trophy-rule");
  EXPECT_EQ(FindWidgets("trophy_rule/trophy_column").size(), 2u);
  const std::vector<std::string> changes = Texts("trophy_rule/trophy_row/change");
  EXPECT_EQ(changes.front(), "+51");
  EXPECT_EQ(changes.back(), "-120");
  Play("tap trophy_rule/close\ntap level_row[1]/reward\nwait reward_rule/reward_band[3]\nexpect no reward_band[4]");
}

TEST_F(ContestPanels, TheCalculatingWindowFollowsTheSeasonsEdges) {
  const auto& parser = Get<ContestBattleCalculatingResultParser>();
  using enum ContestBattleSeasonState;
  using enum ContestBattleRegisterState;
  // Being registered is enough during the battle: the board is empty here and the answer is still
  // yes.
  StoreSeason(InBattle, 10, 3600, RegisteredAndJoined, 0);
  EXPECT_TRUE(parser.IsCalculating());
  StoreSeason(InBattle, 10, 3600, NotRegisterYet, 5);
  EXPECT_FALSE(parser.IsCalculating());  // Not in it.
  // In the rest state the board decides instead. An unregistered player sees the calculation if
  // there are rows, and the same state with 0 rows says no.
  StoreSeason(Rest, 10, 3600, NotRegisterYet, 5);
  EXPECT_TRUE(parser.IsCalculating());
  StoreSeason(Rest, 10, 3600, NotRegisterYet, 0);
  EXPECT_FALSE(parser.IsCalculating());  // Nothing to work out.
  // The window after a season's start includes second 30 and excludes second 31, as this pair
  // shows.
  StoreSeason(InBattle, 30, 3600, RegisteredAndJoined, 0);
  EXPECT_TRUE(parser.IsCalculating());  // The window's last second counts.
  StoreSeason(InBattle, 31, 3600, RegisteredAndJoined, 0);
  EXPECT_FALSE(parser.IsCalculating());
  // The start is an hour back, far outside its own window, so only the end, 10 seconds ago, can
  // make this true.
  StoreSeason(InBattle, 3600, -10, RegisteredAndJoined, 0);
  EXPECT_TRUE(parser.IsCalculating());
}

TEST_F(ContestPanels, TheClaimPanelCountsDownAndAsksBeforeAnOverflow) {
  auto& claim = Get<ContestBattleClaimSeasonRewardPresenter>();
  int claims = 0;
  claim.RegisterOnNeedClaimReward([&] { ++claims; });
  claim.SetAwardDefines({{.AwardType = static_cast<int>(CommonAwardType::HonorCoin), .AwardNumber = 50}});
  // The end lies 3 seconds ahead and the script waits 4 after the tile shows, so the deadline
  // passes while the panel is open. Closing that way must not count as a claim.
  claim.SetEndTime(Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(3));
  claim.OpenPanel();
  Play("wait claim_reward/award_tile\nwait 4\nexpect no claim_reward");  // Closes by itself at the end.
  EXPECT_EQ(claims, 0);

  // Honor coins that would pass their cap ask first; confirming claims once.
  Play("server balance HonorCoin 19990");
  // The game's copy of the balance is set along with the server's so that both agree. With the 50
  // of the award it comes to 20040, which must exceed the cap for the question to appear.
  Get<AccountInfo>().CurrentHonorCoins = 19990;
  // The earlier end time has already passed. An end that never comes keeps the countdown from
  // closing the panel while the question is open.
  claim.SetEndTime(DateTime::MaxValue());
  claim.OpenPanel();
  Play("tap claim_reward/claim\ntap @ButtonConfirm\nwait no claim_reward");
  // The count runs through the whole test, so 1 also confirms that the first opening added
  // nothing.
  EXPECT_EQ(claims, 1);
}

TEST_F(ContestPanels, TheOwnCardIsTheRowThatCarriesThePlayersTag) {
  const std::string own = Get<AccountInfo>().FriendInviteCode;
  GetPlayerContestBattleStateResultPackage answer;
  // Both rows have rank 1 and 40 points, and SelfRank is 1 too. A match by rank would therefore
  // pick the wrong row first; only the tag tells them apart.
  answer.RankingBoard = {{.PlayerName = "Tied", .PlayerTag = "OTHER", .Rank = 1, .Points = 40},
                         {.PlayerName = "As the server knows me", .PlayerTag = own, .Rank = 1, .Points = 40}};
  answer.SelfRank = 1;
  Get<ContestBattleStateTxtModel>().RecordPackage(answer, false, false);
  const auto& builder = Get<ContestBattleRankingBoardBuilder>();
  const std::vector<ContestBattleRankingBoardsCardViewData> cards = builder.BattleRankingBoardsCardViewDatas();
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_FALSE(cards[0].IsSelf);  // Of the same rank, yet another player.
  EXPECT_EQ(cards[0].PlayerName, "Tied");
  EXPECT_TRUE(cards[1].IsSelf);
  // The own card takes its name from the account, not from the row the server sent.
  EXPECT_EQ(cards[1].PlayerName, Get<AccountInfo>().Name);
  EXPECT_EQ(builder.BuildSelfRankingBoardsCardData().FriendCode, own);

  // Not on the board: an own card of rank 0.
  answer.RankingBoard.pop_back();
  // SelfRank is still 1 in this answer, so the 0 below shows that the own card's rank comes from a
  // matching row and not from that field.
  Get<ContestBattleStateTxtModel>().RecordPackage(answer, false, false);
  const ContestBattleRankingBoardsCardViewData self = builder.BuildSelfRankingBoardsCardData();
  EXPECT_TRUE(self.IsSelf);
  EXPECT_EQ(self.Rank, 0);
  EXPECT_EQ(self.Points, 0);
}

// A rank as the server sends it, however far out of the board's range.
TEST_F(ContestPanels, ARankingCardShowsAMedalForTheFirstThreeAndTheNumberOtherwise) {
  auto& card = BuildView<ContestBattleRankingBoardsCardView>(ContestBattleRankingBoardsCardView::kTemplate,
                                                             Object::Create("board"));
  const Object& root = card.GetObject();
  // One card is reused for all the ranks, so SetData must also undo the previous state: going from
  // 3 to 4 has to switch the third medal off and the number on.
  for (const int rank : {1, 3, 4, 0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    card.SetData({.Rank = rank});
    std::vector<bool> medals;
    // The medals are siblings of the number, all named "top", and are collected in child order.
    // Comparing whole vectors also proves that there are exactly three; rank 3, for example,
    // expects {false, false, true}.
    for (const Object* widget : root.Find("rank")->Parent()->Children()) {
      if (widget->Name() == "top") medals.push_back(widget->IsActive());
    }
    std::vector<bool> expected(3, false);
    if (rank >= 1 && rank <= 3) expected[rank - 1] = true;
    EXPECT_EQ(medals, expected) << rank;
    const Object& number = *root.Find("rank");
    EXPECT_EQ(number.IsActive(), rank > 3 || rank < 1) << rank;
    if (number.IsActive()) {
      EXPECT_EQ(TextOf(number), std::to_string(rank));
    }
  }
}

TEST_F(ContestPanels, CheckPointsBeforeAndAfterNow) {
  const DateTime now = Get<GameDateTimeRegulator>().GetAccuracyServerTime();
  const auto text = [](DateTime time) { return DateTimeConverter::ConvertDateTimeToServerFormat(time); };
  GetPlayerContestBattleStateResultPackage answer;
  // Deliberately out of order. The current checkpoint is the latest one past, at -1.5 hours rather
  // than -5, and the next is the one at +2.5, so the builder cannot rely on the list's order.
  answer.SeasonInfo.CheckPoints = {text(now.AddHours(2.5)), text(now.AddHours(-5)), text(now.AddHours(-1.5))};
  answer.LastCheckPointInfo = {.BattleCount = 2, .AddedPoints = 12};
  Get<ContestBattleStateTxtModel>().RecordPackage(answer, true, false);
  const auto& builder = Get<ContestBattleFightRewardBuilder>();
  // Allows less than a second of difference, because the times pass through the server's text
  // format before they are compared.
  const auto near = [](DateTime a, DateTime b) { return std::abs((a - b).TotalSeconds()) < 1; };
  EXPECT_TRUE(near(builder.GetCurrentCheckPointTime(), now.AddHours(-1.5)));
  EXPECT_TRUE(near(builder.GetNextFightRewardCheckPointTime(), now.AddHours(2.5)));
  EXPECT_TRUE(builder.IsNeedShowFightReward());
  // The mark is kept by the checkpoint's time, so it silences this checkpoint.
  Get<ContestBattleLocalDataTxtModel>().RecordSeenFightRewardCheckPoint(builder.GetCurrentCheckPointTime());
  EXPECT_FALSE(builder.IsNeedShowFightReward());  // Once a checkpoint.

  // A season without checkpoints shows no points, and counts down to nothing.
  answer.SeasonInfo.CheckPoints.clear();
  Get<ContestBattleStateTxtModel>().RecordPackage(answer, true, false);
  EXPECT_FALSE(builder.IsNeedShowFightReward());
  EXPECT_EQ(builder.GetNextFightRewardCheckPointTime(), DateTime::MaxValue());
}

// A server whose season part has always just ended is asked again once its cool-down is over, from the panel and from
// the lobby's button, rather than at every check: the guard against a loop of requests never trips, and the contest
// stays.
TEST_F(ContestPanels, APartThatEndsAtEveryAnswerIsAskedForOnceAMinute) {
  Play("server trophies 1600\nserver state contest-stale");
  LocalFile("ContestBattle/ContestBattleState.txt").DeleteFile();  // So that the next start asks for the season.
  Restart();
  // The first round watches from the open panel. It ends by closing the panel, so the second round
  // watches from the lobby with only the button there.
  for (const char* opened : {"tap contest_button/button\nwait 2", "wait 1"}) {
    SCOPED_TRACE(opened);
    const std::vector<std::string> calls = CallsDuring([&] { Play(std::string(opened) + "\nwait 125"); });
    // The 125 seconds span two full minutes, hence at least two requests. Up to four leaves room
    // for one at the opening and one at the edge, while asking at every check would go far beyond
    // it.
    EXPECT_GE(std::ranges::count(calls, "GetPlayerContestBattleState"), 2);
    EXPECT_LE(std::ranges::count(calls, "GetPlayerContestBattleState"), 4);
    Play("expect no @UnknownFailed\nif main tap main/close\nwait no main\nexpect contest_button");
  }
}

// In the battle part, with sign-up closed and the player not signed up: the battle button says so, and leads neither to
// a team's check nor to a battle that the server would refuse.
TEST_F(ContestPanels, TheBattleButtonOfAPlayerNotSignedUpSaysThatSignUpHasClosed) {
  Play("server trophies 1600\nserver state all-heroes\nserver cooling-fill contest 0\nserver clock 22h");
  Restart();
  // The season's opening animation may or may not play, so it is waited out only if present. The
  // confirm button is checked to be absent before the tap, so the one that appears afterwards must
  // come from the tap.
  Play(R"(tap contest_button/button
          wait 2
          if season_start wait no season_start 5
          wait main/inBattleNotRegister
          expect no @ButtonConfirm
          tap main/startBattle
          wait @ButtonConfirm
          expect no team_double_check
          tap @ButtonConfirm
          wait no @ButtonConfirm
          expect no bet)");
}

TEST_F(ContestPanels, TheBetsAboveTheLevelAreLocked) {
  auto& state = Get<ContestBattleStateTxtModel>();
  for (const int level : {0, 2, 4}) {
    GetPlayerContestBattleStateResultPackage answer;
    answer.RegisterInfo.ContestLv = level;
    state.RecordPackage(answer, false, true);
    Get<ContestBattleBetDialogPresenter>().OpenPanel();
    Play("wait bet/bet[4]");
    for (int bet = 0; bet < 5; ++bet) {
      // An empty search means that the bet has no lock. At level 2, bets 0 to 2 are open and 3 and
      // 4 locked; at level 4 nothing is locked.
      EXPECT_EQ(FindWidgets(Format("bet/bet[{0}]/locked", bet)).empty(), bet <= level) << level << " " << bet;
    }
    // Closed in every round so that the next OpenPanel starts afresh from the newly recorded
    // level.
    Get<ContestBattleBetDialogPresenter>().ClosePanel();
  }
}

TEST_F(ContestPanels, TheSeasonsEndShowsForThoseWhoJoinedItOnce) {
  auto& local = Get<ContestBattleLocalDataTxtModel>();
  const auto& anims = Get<ContestBattleSeasonAnimBuilder>();
  GetPlayerContestBattleStateResultPackage answer;
  // The end is shown only if the board has rows, so three blank ones are enough to let the
  // registration decide in the checks that follow.
  answer.RankingBoard.resize(3);
  answer.RegisterInfo = {.ContestLv = 1, .Trophies = 120};
  Get<ContestBattleStateTxtModel>().RecordPackage(answer, false, true);
  local.RecordSeasonID(8);
  for (const auto previous :
       {ContestBattleRegisterState::NotRegisterYet, ContestBattleRegisterState::RegisteredButExpired}) {
    local.RecordPreviousSeasonRegisterInfo({.RegisterState = previous});
    EXPECT_FALSE(anims.IsNeedPlaySeasonEndAnim());
  }
  // The trophies went from 155 in the previous season to the 120 recorded above, which gives the
  // change of -35.
  local.RecordPreviousSeasonRegisterInfo(
      {.ContestLv = 0, .Trophies = 155, .RegisterState = ContestBattleRegisterState::RegisteredAndJoined});
  EXPECT_TRUE(anims.IsNeedPlaySeasonEndAnim());
  EXPECT_EQ(anims.BuildEndViewData().ChangedTrophies, -35);
  EXPECT_FALSE(anims.BuildEndViewData().HasReward);
  local.RecordSeenSeasonEndAnim();
  EXPECT_FALSE(anims.IsNeedPlaySeasonEndAnim());
  answer.RankingBoard.clear();
  Get<ContestBattleStateTxtModel>().RecordPackage(answer, false, true);
  // The end of season 8 is already marked as seen, so the ID moves on to 9 before the empty board
  // is put to the test.
  local.RecordSeasonID(9);
  EXPECT_FALSE(anims.IsNeedPlaySeasonEndAnim());  // Nothing ranked: nothing to tell.
}

}  // namespace
}  // namespace zandrel
