/*
 * Runs the contest's request commands against a development server inside the test and checks what
 * the game records from the answers. A command only sends; Settle carries the exchange through,
 * after which the models hold the answer and ContestBattleStateBuilder decides from them and the
 * clock what must be asked for next. The tests also reach into the server's own state, to set an
 * arena rank or compare a balance. Both clocks must move together, since those decisions compare
 * server times with the game's clock.
 */
#include <gtest/gtest.h>

#include "app/account_modules.h"
#include "app/model/account_info.h"
#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/arena.h"
#include "framework/localization/localization.h"
#include "framework/records/json.h"
#include "modes/contest/model/contest_defines.h"
#include "modes/contest/model/contest_state.h"
#include "tests/support/server_test.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {
namespace {

using enum ContestBattleSeasonState;

class ContestTest : public ServerTest {
 protected:
  void SetUp() override {
    kernel_->BindEach<LocalizationTextDefineModel, DialogObserver>();
    AccountDataModule(*kernel_);
    TimeModule(*kernel_);
    // The game takes the identity and the time of the server's player before anything is asked, so
    // that requests and time comparisons match that player.
    kernel_->Get<AccountInfo>().SetPlayerId(player_.Id());
    Clock().Sync(player_.Now());
    // Keeps the content of dialogs as they are shown, so a test can tell a refusal that the player
    // sees from a silent one.
    kernel_->Get<DialogObserver>().RegisterOnShowDialog(
        [this](DialogType, const DialogData& dialog) { dialogs_.push_back(dialog.Content); });
    // This first call writes the defaults and leaves HasData false, the state the tests start
    // from. A second call would read them back and turn it true.
    State().WriteDefaultData();
    kernel_->Get<ContestBattleLocalDataTxtModel>().WriteDefaultData();
  }

  GameDateTimeRegulator& Clock() { return kernel_->Get<GameDateTimeRegulator>(); }
  ContestBattleStateTxtModel& State() { return kernel_->Get<ContestBattleStateTxtModel>(); }
  ContestBattleStateBuilder& Builder() { return kernel_->Get<ContestBattleStateBuilder>(); }

  // Moves both clocks, the game's with them.
  void Pass(double seconds) {
    Wait(seconds);
    Clock().Sync(player_.Now());
  }

  void AskState() {
    auto& step = kernel_->Get<GetPlayerContestBattleStateQueueCommand>();
    // Registering again before each request does not pile up callbacks: five answered requests
    // leave answers_ at 5. A refused one does not add to it.
    step.RegisterOnReceiveProtocol([this] { ++answers_; });
    step.Send();
    server_.Settle();
  }

  int Register() {
    // Stays -1 if no code arrives; 0 means the server accepted, and another code is its refusal.
    int result = -1;
    auto& step = kernel_->Get<RegisterContestBattleQueueCommand>();
    step.RegisterOnReceiveProtocol([&](int code) { result = code; });
    step.Send();
    server_.Settle();
    return result;
  }

  std::vector<std::string> dialogs_;
  int answers_ = 0;
};

TEST_F(ContestTest, DefaultsAskForEverythingAndTheWindowAloneDecidesTheOpening) {
  EXPECT_FALSE(State().HasData());
  EXPECT_TRUE(Builder().IsNeedGetSeasonInfo());
  EXPECT_TRUE(Builder().IsNeedGetRegisterInfo());
  EXPECT_TRUE(Builder().IsCurrentSeasonStateEnded());
  // The default season holds one checkpoint in year 1, so the list is not empty even before the
  // first answer.
  ASSERT_EQ(State().GetCheckPointTimes().size(), 1u);
  EXPECT_EQ(State().GetCheckPointTimes().front().Year(), 1);

  // It is 12:00 on the server: inside {10, 12} it is not, inside {20, 24} neither, and {11, 13} holds it.
  auto& openings = kernel_->Get<GetContestBattleOpeningDefineProtocolModel>();
  // Given out of order on purpose: the model sorts by start, which brings 10 to the front.
  openings.SetDurations({{20, 24}, {10, 12}});
  EXPECT_EQ(openings.GetDurations().front().Start, 10);
  const int hour = Clock().GetAccuracyServerTime().Hour();
  // With the hour at 12 these are {11, 12} and {13, 24}. An end hour lies outside its own window,
  // so 12 falls in the gap; {12, 13} below shows that a start hour lies inside.
  openings.SetDurations({{hour - 1, hour}, {hour + 1, 24}});
  EXPECT_FALSE(Builder().IsBattleOpening());
  openings.SetDurations({{hour, hour + 1}});
  EXPECT_TRUE(Builder().IsBattleOpening());
  EXPECT_TRUE(Builder().IsNeedRefreshBattleOpeningState());
}

TEST_F(ContestTest, EachAnswerIsRecordedWithTheFlagsOfItsOwnRequest) {
  AskState();
  ASSERT_EQ(answers_, 1);
  EXPECT_TRUE(State().HasData());
  EXPECT_EQ(State().GetSeasonInfo().State, Rest);  // Wednesday is the sign-up day.
  EXPECT_EQ(State().GetRegisterInfo().RegisterState, ContestBattleRegisterState::NotRegisterYet);
  EXPECT_FALSE(Builder().IsNeedGetSeasonInfo());
  // The season part is good until its state ends, but a player who has not registered keeps asking
  // for the register part.
  EXPECT_TRUE(Builder().IsNeedGetRegisterInfo());
  EXPECT_FALSE(Builder().IsBattleOpening());  // Never while signing up.
  const int seasonId = State().GetSeasonInfo().SeasonID;
  EXPECT_EQ(kernel_->Get<ContestBattleLocalDataTxtModel>().GetCurrentSeasonID(), seasonId);

  // Below arena rank 5 the server refuses; nothing is recorded.
  EXPECT_NE(Register(), 0);
  EXPECT_EQ(State().GetRegisterInfo().RegisterState, ContestBattleRegisterState::NotRegisterYet);
  // Set directly in the server's state; the game is not told, and the same request now succeeds.
  player_.State<devserver::ArenaStanding>().Rank = 5;
  ASSERT_EQ(Register(), 0);
  EXPECT_EQ(State().GetRegisterInfo().RegisterState, ContestBattleRegisterState::RegisteredAndJoined);

  // Registered inside the season: neither part is asked for until the sign-up day ends.
  EXPECT_FALSE(Builder().IsNeedGetSeasonInfo());
  EXPECT_FALSE(Builder().IsNeedGetRegisterInfo());
  // From noon, twelve hours and one second lead just past midnight, where the sign-up day ends.
  // The season part is then out of date, while the registration still holds.
  Pass(12 * 3600 + 1);
  EXPECT_TRUE(Builder().IsNeedGetSeasonInfo());
  EXPECT_FALSE(Builder().IsNeedGetRegisterInfo());

  // Two requests out at once: the first, asking for the season, is answered before the second, which asks for it
  // too; a register record that neither asked for stays as registered.
  auto& step = kernel_->Get<GetPlayerContestBattleStateQueueCommand>();
  step.Send();
  Pass(1);
  step.Send();
  server_.Settle();
  EXPECT_EQ(State().GetSeasonInfo().State, InBattle);
  EXPECT_EQ(State().GetRegisterInfo().RegisterState, ContestBattleRegisterState::RegisteredAndJoined);
  EXPECT_EQ(State().GetSeasonInfo().SeasonID, seasonId);
  EXPECT_FALSE(State().GetCheckPointTimes().empty());
  EXPECT_EQ(State().GetRankingBoards().size(), 20u);
  // The own row is looked up by tag, and its rank must agree with the separate SelfRank of the
  // same answer.
  const auto own = std::ranges::find(State().GetRankingBoards(), player_.Tag(), &ContestBattleRankingBoard::PlayerTag);
  ASSERT_NE(own, State().GetRankingBoards().end());
  EXPECT_EQ(own->Rank, State().GetSelfRank());
}

TEST_F(ContestTest, TheSixthOfARunOfQuickRequestsIsRefused) {
  bool closed = false;
  kernel_->Get<GetPlayerContestBattleStateQueueCommand>().RegisterOnKeepSendingCountOverLimit([&] { closed = true; });
  // Pauses of 0.2 seconds are short enough for the five requests to count as one run.
  for (int call = 0; call < 5; ++call) {
    AskState();
    Pass(0.2);
  }
  EXPECT_EQ(answers_, 5);
  EXPECT_TRUE(dialogs_.empty());
  // The sixth is stopped in the game: no answer is counted, the callback fires, and one dialog and
  // one error line appear.
  AskState();
  EXPECT_EQ(answers_, 5);
  EXPECT_TRUE(closed);
  EXPECT_EQ(dialogs_, std::vector<std::string>{"UnknownFailed"});
  EXPECT_EQ(errors_.Lines().back(), "GetPlayerContestBattleStateQueueCommand : KeepSendingCountOverLimit");
  // A pause of 0.31 seconds ends the run, so the next request starts a new count and is answered.
  Pass(0.31);
  AskState();
  EXPECT_EQ(answers_, 6);
}

TEST_F(ContestTest, ANewSeasonKeepsThePreviousRegistration) {
  player_.State<devserver::ArenaStanding>().Rank = 6;
  AskState();
  ASSERT_EQ(Register(), 0);
  // A full week leads to the next season's sign-up day. When its answer arrives, the old
  // registration moves to the local data and the current one starts over as not registered.
  Pass(7 * 24 * 3600);
  AskState();
  auto& local = kernel_->Get<ContestBattleLocalDataTxtModel>();
  EXPECT_EQ(local.GetPreviousSeasonRegisterInfo().RegisterState, ContestBattleRegisterState::RegisteredAndJoined);
  EXPECT_EQ(State().GetRegisterInfo().RegisterState, ContestBattleRegisterState::NotRegisterYet);
  EXPECT_EQ(local.GetCurrentSeasonID(), State().GetSeasonInfo().SeasonID);
  // The last season's final board stands while signing up, and its reward waits once.
  EXPECT_FALSE(State().GetRankingBoards().empty());
  ASSERT_TRUE(RunStep<HasContestBattlePendingRewardQueueCommand>());
  const auto& pending = kernel_->Get<HasContestBattlePendingRewardProtocolModel>();
  EXPECT_TRUE(pending.HasPendingReward());
  EXPECT_TRUE(pending.HasAward());
  int result = -1;
  auto& claim = kernel_->Get<ClaimContestBattlePendingRewardQueueCommand>();
  claim.RegisterOnReceived([&](int code) { result = code; });
  claim.Send();
  server_.Settle();
  EXPECT_EQ(result, 0);
  // The claim clears the award in the model by itself, without another request, and the game's
  // balance already matches the server's wallet.
  EXPECT_FALSE(pending.HasAward());
  EXPECT_EQ(kernel_->Get<AccountInfo>().CurrentHonorCoins,
            player_.State<devserver::Wallet>().Balance(CurrencyType::HonorCoin));
  // The same callback is still registered and result is 0 from the first claim, so a value other
  // than 0 proves that the server answered again and refused.
  claim.Send();
  server_.Settle();
  EXPECT_NE(result, 0);
  ASSERT_TRUE(RunStep<HasContestBattlePendingRewardQueueCommand>());
  EXPECT_FALSE(pending.HasPendingReward());
}

TEST(ContestDefines, SortsCheckAndFallBack) {
  GetContestBattleBetDefineProtocolModel bets;
  // The model takes exactly five bets. Lists of four and six are both turned down as a whole and
  // leave five zeros, rather than being padded or cut.
  for (const std::vector<int>& sent : {std::vector{1, 2, 3, 4}, std::vector{1, 2, 3, 4, 5, 6}}) {
    bets.RecordFromPackage({sent});
    EXPECT_EQ(bets.GetBetPoints(), std::vector<int>(5, 0));
  }
  bets.RecordFromPackage({{5, 10, 15, 20, 25}});
  EXPECT_EQ(bets.GetBetPoint(4), 25);
  // Index 4 is the last bet; one past it reads as 0 instead of failing.
  EXPECT_EQ(bets.GetBetPoint(5), 0);

  GetContestBattleRankingAwardDefineProtocolModel awards;
  // Levels sent as 1, 3, 2 are kept from the highest down, so index 0 is level 3. A level that was
  // not sent, such as 4, gives a define without awards.
  awards.RecordFromPackage({{{.ContestLv = 1}, {.ContestLv = 3}, {.ContestLv = 2}}});
  EXPECT_EQ(awards.GetRankingAwardContestLvs(), (std::vector{3, 2, 1}));
  EXPECT_EQ(awards.GetRankingAwardDefineByIndex(0).ContestLv, 3);
  EXPECT_EQ(awards.GetRankingAwardDefineByContestLv(4).Awards.size(), 0u);

  GetContestBattleGroupRankPointDefineProtocolModel points;
  // Two entries for the same level: the first wins, so 9 is kept and 7 ignored. An unknown level
  // gives an empty list.
  points.RecordFromPackage({{{.ContestLv = 2, .RankPoints = {9}}, {.ContestLv = 2, .RankPoints = {7}}}});
  EXPECT_EQ(points.GetRankPoints(2), std::vector{9});
  EXPECT_TRUE(points.GetRankPoints(0).empty());
}

TEST_F(ContestTest, APendingRewardWithoutAwardsReadsAsNoHonorCoins) {
  auto& pending = kernel_->Get<HasContestBattlePendingRewardProtocolModel>();
  // The step counts as run even though the server answers with another code; the reward must then
  // still be readable, as honor coins with nothing to claim.
  ASSERT_TRUE(RunStep<HasContestBattlePendingRewardQueueCommand>());
  EXPECT_FALSE(pending.HasPendingReward());  // Nothing waits: the server says so by a code other than 0.
  EXPECT_EQ(pending.GetRankReward().Type(), CommonAwardType::HonorCoin);
  EXPECT_FALSE(pending.HasAward());
}

TEST_F(ContestTest, AStateFileThatCannotBeReadIsReplacedByTheDefaults) {
  AskState();
  ASSERT_TRUE(State().HasData());
  // Cut-off JSON stands in for a damaged file. The next call reports it and writes the defaults
  // over it, which drops the season recorded above.
  LocalFile("ContestBattle/ContestBattleState.txt").WriteLines({"{broken"});
  State().WriteDefaultData();
  EXPECT_FALSE(State().HasData());
  EXPECT_EQ(State().GetSeasonInfo().SeasonID, ContestBattleLocalDataTxtModel::kNoSeason);
  EXPECT_EQ(errors_.Lines().front(), "Cannot analyze ContestBattle/ContestBattleState.txt file.");
  State().WriteDefaultData();  // Now the defaults are read back.
  EXPECT_TRUE(State().HasData());
}

}  // namespace
}  // namespace zandrel
