/*
 * Walks through the playground's cards from the lobby and checks how often its modes are fetched
 * and that a deck with gaps can't start a search.
 */
#include "modes/playground/playground_handlers.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using PlaygroundTest = LobbyTest;

TEST_F(PlaygroundTest, AsksForTheModesOnceADayAndClosesItsTipsOnATouch) {
  Play(R"(tap lobby/switch_mode
          wait 0.5
          tap lobby/battle
          tap cards/show_info[0]
          expect cards/info count 1
          tap at 360 160
          expect no cards/info
          tap playground/close
          tap lobby/battle
          wait cards
          server expect GetPlaygroundMode 1
          server clock 1d)");
  // Opened directly, just after the clock has moved a day: the count of 2 shows that the first
  // day's answer has lapsed.
  Get<PlaygroundModeHandler>().Open();
  Play("wait 0.2\nserver expect GetPlaygroundMode 2");
}

TEST_F(PlaygroundTest, RefusesAnIncompleteDeck) {
  Play("server state empty-deck-slot");
  Restart();
  Play(
      "tap lobby/switch_mode\nwait 0.5\ntap lobby/battle\ntap cards/play[0]\nexpect @SomeTeamSlotEmpty\nexpect no "
      "search");
}

}  // namespace
}  // namespace zandrel
