// Every control of every lobby page, and of the panels, dialogs and sub-pages that a tap opens, tapped once in each
// state that shows it: see ControlWalker for what each tap must do. A row is a screen in a state; a group of rows is
// one test, so that ctest runs them side by side. The short form takes the rows marked so; ZANDREL_LONG_SOAK all.
// The pictures go to ZANDREL_SWEEP_SHOTS, or to shots/sweep beside the program.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "driver/journeys.h"
#include "engine/base/paths.h"
#include "tests/soak/soak.h"
#include "tests/sweeps/control_walker.h"

namespace zandrel {
namespace {

enum class Form { Short, Long };

struct Row {
  const char* Group;
  Form In;
  SweepScreen Screen;
};

constexpr std::string_view kGuildLed = "include parts/lead-guild.drive";

const Row kRows[] = {
    {"lobby", Form::Short, {"lobby page", "new player", "", "wait lobby/battle", "LobbyPageCanvas", "chest_slot"}},
    {"lobby", Form::Short, {"lower bar", "new player", "", "wait lower_bar", "lower_bar", ""}},
    {"guild",
     Form::Short,
     {"guild detail", "leader", kGuildLed, "tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/member[3]",
      "guild_detail", ""}},
    {"guild",
     Form::Short,
     {"member menu", "leader on a co-leader", kGuildLed,
      "tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/member[3]\ntap guild_detail/member[0]/row\nwait "
      "change_role",
      "member_menu", ""}},
};

std::string ShotsFolder() {
  if (const char* folder = std::getenv("ZANDREL_SWEEP_SHOTS")) return folder;
  return (std::filesystem::path(ContentFolder()).parent_path() / "shots" / "sweep").string();
}

class ControlSweep : public testing::TestWithParam<std::string> {};

TEST_P(ControlSweep, EveryControlDoesWhatItShows) {
  const auto start = std::chrono::steady_clock::now();
  const bool isLong = SoakSize(0, 1) == 1;
  SweepRecord record;
  for (const Row& row : kRows) {
    if (row.Group != GetParam() || (row.In == Form::Long && !isLong)) continue;
    Driver driver({.ShotsDir = ShotsFolder()});
    driver.RunFile(JourneyPath("parts/reach-lobby.drive"));
    ControlWalker(driver, row.Screen, record).Walk();
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fmt::print("{}SWEPT in {:.0f} s; pictures in {}\n", record.Report(), seconds, ShotsFolder());
  EXPECT_THAT(record.Faults(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Groups, ControlSweep, testing::Values("lobby", "guild"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zandrel
