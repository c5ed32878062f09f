/*
 * Tests three controls of the battle room: the meeting point that starts a new round, the replay
 * panel and the draft. The panels are placed on the dialog canvas and worked by scripted taps,
 * while Pass calls their update, which they depend on for anything timed. Callbacks collect the
 * rounds and choices reported, to be compared at the end.
 */
#include <gmock/gmock.h>

#include "battle/room/battle_room_module.h"
#include "battle/room/deck_selection/deck_selection_facade.h"
#include "battle/room/deck_selection/deck_selection_views.h"
#include "battle/room/new_round_rendezvous.h"
#include "battle/room/replay_control/replay_control_facade.h"
#include "battle/room/replay_control/replay_control_views.h"
#include "engine/scene/world.h"
#include "framework/view/game_canvas.h"
#include "tests/battle/room/room_test.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;

class ControlsTest : public RoomTest {
 protected:
  static Object& TopCanvas() { return Get<GameCanvas, DialogCanvasAttr>().GetObject(); }

  // No scene ticks these panels.
  void Pass(double seconds, const Callback<>& tick) {
    // The condition is never met, so the wait lasts its full time and calls tick each time it is
    // checked.
    driver_.WaitUntil(
        [&] {
          tick();
          return false;
        },
        seconds);
  }
};

// The start comes from OnUpdate and not from the second arrival itself. Once it has run, another
// pair of arrivals does not start it again.
TEST(NewRoundRendezvousTest, RunsOnceInTheTickAfterBothHaveArrived) {
  NewBattleRoundDataLoopingChecker checker;
  int starts = 0;
  checker.RegisterNewRoundFlowCanBeStart([&] { ++starts; });
  checker.ServerProcessIsArrived();
  checker.OnUpdate();
  checker.ClientProcessIsArrived();
  EXPECT_EQ(starts, 0);
  checker.OnUpdate();
  checker.ServerProcessIsArrived();
  checker.ClientProcessIsArrived();
  checker.OnUpdate();
  EXPECT_EQ(starts, 1);
}

TEST_F(ControlsTest, TheReplayStepsThroughRoundsAndSpeeds) {
  auto& replay = Get<ReplayControlFacade>();
  const auto tick = [&] { replay.OnUpdateUnScaleDeltaTime(); };
  std::vector<int> rounds;
  replay.RegisterOnChangePlayRound([&](int round) { rounds.push_back(round); });
  PlaceView(Get<ReplayControlView>(), TopCanvas());
  replay.OpenPanel(3);

  // The third tap on next finds no further round. Going back right away leads from round 3 to 2,
  // but after three seconds it plays round 2 again, hence the two 2s at the end.
  Play(R"(tap replay_control/switch
          repeat 3 tap replay_control/next
          expect @BattleRecordsNoNextRound
          shot room-replay-control
          tap replay_control/previous)");
  Pass(3, tick);
  Play("tap replay_control/previous\ntap replay_control/pause\ntap replay_control/speed");
  EXPECT_THAT(rounds, ElementsAre(1, 2, 3, 2, 2));
  EXPECT_EQ(World::Current().TimeScale(), 0);

  // The speed was changed during the pause without ending it, and applies on play. Slowing down
  // takes a quarter of it: 1.5 x 0.25 = 0.375.
  Play("expect replay_control/speed \"X1.5\"\ntap replay_control/play");
  Get<TimeScaleModel>().BattleSpeedSlowDown();
  EXPECT_EQ(World::Current().TimeScale(), 0.375f);
  Get<TimeScaleModel>().BattleSpeedRecovery();

  // Left alone this long, the panel folds its buttons away, so the switch has to be tapped before
  // quitting.
  Pass(5.5, tick);
  Play("expect no replay_control/quit\ntap replay_control/switch\ntap replay_control/quit\ntap @ButtonConfirm");
  Play("expect no replay_control");
  EXPECT_EQ(World::Current().TimeScale(), 1);
}

TEST_F(ControlsTest, ADraftMovesOnByChoiceByClosingAndByTheClock) {
  DeckSelectionModule(Kernel::Current());
  PlaceView(Get<DeckSelectionView>(), TopCanvas());
  auto& draft = Get<DeckSelectionFacade>();
  const auto tick = [&] { draft.OnUpdate(World::Current().UnscaledDeltaTime()); };
  std::vector<int> choices;
  bool hasEnded = false;
  draft.RegisterOnSelected([&](DeckSelectionStep, int index) { choices.push_back(index); });
  draft.RegisterOnFlowEnd([&] { hasEnded = true; });

  const DeckSelectionOption hero{Sprite("heroes/head/unknown"), Sprite("heroes/frame/normal"), "Lv 3"};
  draft.StartFlow({.Heroes = {hero, hero}});
  Play("shot room-draft\ntap deck_selection/select[1]\ntap deck_selection/close\nexpect @DeckSelectionArcane");
  // The clock runs out the steps still open. Neither that nor closing a step reports a choice, so
  // the 1 tapped at the start stays the only one. The flow then still waits for the opponent.
  Pass(25, tick);
  Play("expect @DeckSelectionWait");
  EXPECT_FALSE(hasEnded);
  draft.OnOpponentReady();
  EXPECT_TRUE(hasEnded);
  EXPECT_THAT(choices, ElementsAre(1));
}

}  // namespace
}  // namespace zandrel
