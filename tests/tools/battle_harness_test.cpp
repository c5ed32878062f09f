/*
 * Runs the developer's battle tools inside a real lobby: seeded battles whose shown values are
 * checked, the checker fed with made-up results, a schedule of challenges, the battle log, and the
 * setting of the computer's heroes. The fixture turns on the developer option and gathers each
 * line logged as an Error, which the tests then compare. The tools report through static
 * callbacks, so the fixture clears those when a test ends.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "battle/link/ai_setting_observer.h"
#include "battle/model/state/rounds.h"
#include "battle/model/values/replay_values.h"
#include "battle/result/round_battle_result_facade.h"
#include "framework/launch_options.h"
#include "framework/text/format.h"
#include "tests/support/battle_harness.h"
#include "tests/support/lobby_test.h"
#include "tools/auto_battle_facade.h"
#include "tools/battle_log_facade.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BattleHarnessTest : public LobbyTest {
 protected:
  // Set in the constructor, so that it already holds when SetUp runs.
  BattleHarnessTest() { LaunchOptions::Current().Developer = true; }
  ~BattleHarnessTest() override {
    LaunchOptions::Current().Developer = false;
    // These callbacks outlive the test, while the lambdas put in them refer to its local
    // variables, which are gone by now.
    AutoBattleObserver::UpdateChallengeProgress = nullptr;
    AISettingObserver::RegisterOnGetSetResult(nullptr);
  }

  std::vector<std::string> errors_;
  // Declared after errors_ and so destroyed before it: no line can arrive for a vector that no
  // longer exists.
  LogListener listener_{[this](LogLevelEnum level, std::string_view line) {
    if (level == LogLevelEnum::Error) errors_.emplace_back(line);
  }};
};

class SeededBattleTest : public BattleHarnessTest, public testing::WithParamInterface<int> {
 protected:
  // The test's parameter is the seed, so a failing case can be run again by itself with the same
  // seed.
  RandomBattleSides sides_{static_cast<unsigned>(GetParam())};
};

// The checker logs each difference as an Error, which fails the driver's run.
TEST_P(SeededBattleTest, ShowsTheValuesThatTheServerReached) {
  Play("server battle search 0");
  const AutoBattleCount count;

  constexpr int kBattles = 2;
  for (int battle = 0; battle < kBattles; ++battle) {
    sides_.Order(driver_, "player");
    sides_.Order(driver_, "opponent");
    Play("server battle seconds 2");
    // The count runs over both battles: the first pass waits for 1, the second for 2. On a timeout
    // the phase's name tells where the battle stuck.
    ASSERT_TRUE(driver_.WaitUntil([&] { return count.BattlesOver > battle; }, 900))
        << EnumName(Get<RoundBattleResultFacade>().GetPhase());
  }
  // An empty error list proves nothing if little was checked. At least 3 rounds in 2 battles means
  // that one battle was checked in more than one round.
  EXPECT_GT(count.CheckedRounds, kBattles);
  EXPECT_THAT(errors_, testing::IsEmpty());
}

// The range leaves out its end, so the seeds are 1 to 24.
INSTANTIATE_TEST_SUITE_P(Seeds, SeededBattleTest, testing::Range(1, 25));

TEST_F(BattleHarnessTest, TheCheckerReportsWhatExceedsItsTolerance) {
  // The errors below are provoked on purpose and would otherwise fail the driver's run.
  Play("allow \"is Error\"\nallow \"Round Count\"");
  // Stores a second round for both sides, puts the shown life beside the server's and runs the
  // checker once.
  const auto check = [this](float shownLife, int serverLife) {
    auto& result = Get<RoundBattleResultProtocolModel>();
    result.RecordRoundCount(2);
    result.RecordRoundResultEnd(PlayerType::Self, {.CurrentHP = serverLife, .RowResults = {{}, {}, {}}});
    result.RecordRoundResultEnd(PlayerType::Opponent1, {.RowResults = {{}, {}, {}}});
    Get<PlayerBattleResultInfoModel>().GetSelfInfo().Hp.SetAllValue(shownLife);
    AutoBattleObserver::CheckBattleResultIsCorrect();
    // Hands over the errors and empties the list, so that each call returns only its own.
    return std::exchange(errors_, {});
  };
  // A difference of 10 still passes, and the 10.5 of the last case doesn't. A server life of -1
  // raises no error, whatever is shown.
  EXPECT_THAT(check(110, 100), testing::IsEmpty());
  EXPECT_THAT(check(500, -1), testing::IsEmpty());
  EXPECT_THAT(
      check(110.5f, 100),
      ElementsAre("currentRound : 2 ,  , CurrentHP is Error , Client is 110.5 , Server is 100 , Difference is 10.5",
                  testing::StartsWith("Round Count : 2\r\nPlayerType Self PlayerName \r\nRoundResult Start")));
}

TEST_F(BattleHarnessTest, PlaysAScheduleOfChallengesInOrder) {
  int started = 0;
  std::vector<std::string> reports;
  Get<PrepareBattleObserver>().RegisterOnStartBattle([&](const auto&) { ++started; });
  AutoBattleObserver::UpdateChallengeProgress = [&](const ChallengeProgress& progress) {
    reports.push_back(progress.RunnerOver ? "over"
                                          : Format("{0} {1:F2}", progress.CurrentChallengeID, progress.Progress));
    // The callback itself asks for the next battle, except at the closing report, after which none
    // is left.
    if (!progress.RunnerOver) AutoBattleObserver::StartNextBattle();
  };
  // Two battles of 101 and one of 102 make three, so the progress goes 1/3, 2/3, 3/3.
  AutoBattleObserver::StartAutoBattle({.StartAutoBattle = true,
                                       .DelayNextBattleTime = 0.5f,
                                       .BattleType = AutoBattleType::Challenge,
                                       .ChallengeSchedule = {{{101, 2}, {102, 1}}}});
  driver_.Wait(3);
  EXPECT_THAT(reports, ElementsAre("101 0.33", "101 0.67", "102 1.00", "over"));
  EXPECT_EQ(started, 3);
}

TEST_F(BattleHarnessTest, TheBattleLogKeepsWhatReachesItsLevel) {
  const std::string folder = AccountDataPath("Logs");
  auto& log = Get<BattleLogFacade>();
  log.StartNewLog(folder, LogLevelEnum::Warn);
  LogInfo("quiet");
  LogWarn("loud");
  log.StopLog();
  LogWarn("late");

  // Takes the first file found, which relies on this log being the only one in the folder.
  const std::string path = std::filesystem::directory_iterator(folder)->path();
  EXPECT_THAT(path, testing::MatchesRegex(".*/[0-9]{8}_[0-9]{6}_BattleLog.txt"));
  // The whole list must match, so "quiet", below the level, and "late", after the stop, are shown
  // to be absent.
  EXPECT_THAT(FileLoader::LoadFile(path),
              ElementsAre(HasSubstr("StartNewLog"), "", HasSubstr("[WARN],loud"), "", HasSubstr("StopLog"), ""));
}

TEST_F(BattleHarnessTest, SendsTheComputersHeroesOnlyOverAnOpenSocket) {
  std::string outcome;
  AISettingObserver::RegisterOnGetSetResult([&](const std::string& text) { outcome = text; });
  const AISetting setting{{{10011, 1}, {10012, 1}, {10013, 1}}};
  Get<PrepareBattleObserver>().StartDebugBattle(GameMode::DebugMode, BattleRoomMode::NormalMode);
  Play("wait intro\nwait no intro");
  AISettingObserver::SetOneRowAI(setting, RowType::SecondRow);
  // The outcome comes with the server's answer, so it needs time to arrive.
  driver_.Wait(1);
  EXPECT_EQ(outcome, "Set AI Hand Success");
  AISettingObserver::SetAllAI({{{.HeroID = 1}}});
  driver_.Wait(1);
  EXPECT_THAT(outcome, testing::StartsWith("Failed Result : "));

  Play("server battle surrender opponent\nwait battle_result/exit");
  // No wait follows here: with the battle over, the failure is reported within the call itself.
  AISettingObserver::SetAllAI(setting);
  EXPECT_EQ(outcome, "Failed WebSocket Is Disconnect");
}

}  // namespace
}  // namespace zandrel
