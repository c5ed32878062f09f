// Wherever a battle is interrupted, the player can play it to its end and is paid once.
#include "devserver/battle/battle_awards.h"
#include "devserver/modes/arena.h"
#include "framework/text/format.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

constexpr int kRounds = 2;

struct Moment {
  const char* Name;
  int RoundsPlayed;
  const char* Reach;  // Once those rounds have been arranged.
};

constexpr Moment kMoments[] = {
    {"Search", 0, "wait search\nwait 1"},
    {"Intro", 0, "wait intro\nwait 4"},
    {"Arranging", 0, "wait incomplete 60"},
    {"Replay", 1, "replay reach RowCompare"},
    {"LastReplay", kRounds, "replay reach RowCompare"},
    {"Result", kRounds, "wait battle_result 120"},
};

struct Mishap {
  const char* Name;
  const char* Script;
};

// The wait is for the heartbeat to notice.
constexpr Mishap kMishaps[] = {{"Drop", "allow \"Websocket is disconnect\"\nserver drop\nwait 8"},
                               {"Restart", "restart"}};

class InterruptionTest : public LobbyTest, public testing::WithParamInterface<std::tuple<Moment, Mishap>> {
 protected:
  void WinRounds(int count) {
    for (; count > 0; --count) {
      Play("wait incomplete 120\nserver battle rows win win win");
      driver_.RunFile(JourneyPath("parts/play-round.drive"));
    }
  }
};

TEST_P(InterruptionTest, TheBattleIsWonAllTheSame) {
  const auto [moment, mishap] = GetParam();
  Play(Format("server battle search 10\nserver battle calm\nserver battle rounds {0}\ntap lobby/battle", kRounds));
  WinRounds(moment.RoundsPlayed);
  Play(moment.Reach);
  Play(mishap.Script);
  WinRounds(kRounds - moment.RoundsPlayed);
  // After a restart in the result, it is the lobby that shows it again.
  Play("wait exit 120\nexpect @BattleRecordsVictory\ntap exit");
  SettleInLobby();

  const int trophies = Server().Player().State<devserver::ArenaStanding>().Trophies;
  EXPECT_GT(trophies, 0);
  EXPECT_EQ(Server().Player().State<devserver::BattleTally>().Wins, 1);
  Play(Format("wait arena/trophies/\"{0}\"", trophies));
}

// The game comes back to the last round's replay late, and the server closes the link of its decided battle before the
// replay has ended: that is no fault, and the result shows as usual.
class LateReturnTest : public LobbyTest {};

TEST_F(LateReturnTest, ADecidedBattleMayLoseItsLinkBeforeItsReplayEnds) {
  Play("server battle search 0\nserver battle calm\nserver battle rounds 1\ntap lobby/battle");
  Play("wait incomplete 120\nserver battle rows win win win");
  driver_.RunFile(JourneyPath("parts/play-round.drive"));
  Play(R"(replay reach RowCompare
          restart
          wait battle
          replay reach RowCompare
          server clock 50s
          wait battle_result/exit 120
          tap battle_result/exit)");
  SettleInLobby();
  EXPECT_EQ(Server().Player().State<devserver::BattleTally>().Wins, 1);
}

INSTANTIATE_TEST_SUITE_P(Each, InterruptionTest,
                         testing::Combine(testing::ValuesIn(kMoments), testing::ValuesIn(kMishaps)),
                         [](const auto& info) {
                           return Format("{0}In{1}", std::get<Mishap>(info.param).Name,
                                         std::get<Moment>(info.param).Name);
                         });

}  // namespace
}  // namespace zandrel
