// The walker of the sweep of every control, on a scene of planted faults under a clock that a timer asks the server
// for twice a second: each planted fault fails it, and a button that works passes.
#include "tests/sweeps/control_walker.h"

#include <gmock/gmock.h>

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ControlWalker, FailsEachPlantedFaultAndPassesAButtonThatWorks) {
  struct Case {
    const char* Scope;
    const char* Fault;  // Empty: none.
    const char* Inert = "";
  };
  const Case cases[] = {
      {"works", ""},
      {"dead", "a tap on it does nothing"},
      // Named as rightly doing nothing, it passes; a name for the second of its path leaves the first to fail.
      {"dead", "", "dead/button[0]"},
      {"dead", "a tap on it does nothing", "dead/button[1]"},
      // A dead button whose scope is its whole panel, under the sparkle that the press itself shows.
      {"battle_panel", "a tap on it does nothing"},
      {"list", "deck_dialog/frame/rows shows no row, though the answer to GetDeck has"},
      {"title_only", "title_dialog opened with nothing but its title"},
      {"one_line", "line_dialog opened with nothing but its title"},
      // A row whose scope holds no control sweeps nothing.
      {"nowhere", "it shows no control to tap"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(std::string(each.Scope) + " " + each.Inert);
    Driver driver;
    const SweepScreen screen{.Screen = "faults",
                             .State = each.Scope,
                             .Setup = "",
                             .Reach = "wait 1",
                             .Scope = each.Scope,
                             .Inert = each.Inert,
                             .Lists = "rows=GetDeck.Heroes",
                             .Home = "scene sweep-faults"};
    SweepRecord record;
    ControlWalker(driver, screen, record).Walk();
    if (*each.Fault) {
      EXPECT_THAT(record.Faults(), ElementsAre(HasSubstr(each.Fault)));
    } else {
      EXPECT_THAT(record.Faults(), IsEmpty());
      EXPECT_EQ(record.Taps(), 1);
    }
  }
}

}  // namespace
}  // namespace zandrel
