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

constexpr Form S = Form::Short;
constexpr Form L = Form::Long;

// The states that the rows share, written as literals so that a state can add to another.
#define RICH "server state rich\nserver state all-heroes\nserver chest Gold Silver Legend"
#define GUILD_LED "include parts/lead-guild.drive"
#define GUILD_JOINED "include parts/join-guild.drive\n"
#define CO_LEADER GUILD_JOINED "server guild role Lea player RoleCoLeader"
#define ELDER GUILD_JOINED "server guild role Lea player RoleElder"
#define GUILDS                                                                                                         \
  "server trophies 300\nserver friend make Lea LEA234567 900\nserver friend make Bo BO2345678 500\n"                   \
  "server friend make Cy CY2345678 400\nserver friend make Di DI2345678 300\nserver guild found Lea \"Iron Wolves\"\n" \
  "server guild found Bo \"Bold Co\" invite\nserver guild found Cy \"Cy's\"\nserver guild found Di \"Dawn\" open 200"
#define FRIENDS "server friend many 30\nserver friend make Ann AN2345678 700\nserver friend request Ann"
#define MAIL "server mail gift Diamond:0:50\nserver mail compensation Credit:0:500\nserver mail gift Credit:0:100 3600"

#define GUILD_DETAIL "tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/member[3]\n"

// clang-format off
const Row kRows[] = {
    // The lobby's middle page and what lies over every page.
    {"lobby", S, {"lobby page", "new player", "", "wait lobby/battle", "LobbyPageCanvas", "chest_slot"}},
    {"lobby", L, {"lobby page", "rich, with chests", RICH, "wait lobby/battle", "LobbyPageCanvas", ""}},
    {"lobby", L, {"lobby page", "pass holder", "server state season-ticket", "wait lobby/battle", "LobbyPageCanvas", "chest_slot"}},
    {"lobby", S, {"lower bar", "new player", "", "wait lower_bar", "lower_bar", ""}},
    {"lobby", S, {"lobby menu", "new player", "", "tap menu/toggle\nwait menu/entries", "menu", ""}},
    {"lobby", S, {"top bars", "new player", "", "wait player_bar", "player_bar currency_bar", ""}},
    // The other pages.
    {"pages", S, {"store page", "new player", "", "tap lower_bar/tab[0]\nwait store_page", "StorePageCanvas", ""}},
    {"pages", L, {"store page", "rich", RICH, "tap lower_bar/tab[0]\nwait store_page", "StorePageCanvas", ""}},
    {"pages", S, {"bag page", "new player", "", "tap lower_bar/tab[1]\nwait main_bag", "BagPageCanvas", ""}},
    {"pages", L, {"bag page", "every hero", RICH, "tap lower_bar/tab[1]\nwait main_bag", "BagPageCanvas", ""}},
    {"pages", S, {"guild page", "locked", "", "tap lower_bar/tab[3]\nwait locked", "GuildPageCanvas", ""}},
    {"pages", S, {"guild page", "no guild, none to join", "server trophies 300", "tap lower_bar/tab[3]\nwait keyword", "GuildPageCanvas", ""}},
    {"pages", L, {"guild page", "no guild, four to join", GUILDS, "tap lower_bar/tab[3]\nwait card[3]", "GuildPageCanvas", ""}},
    {"pages", S, {"guild page", "leader", GUILD_LED, "tap lower_bar/tab[3]\nwait self_guild", "GuildPageCanvas", ""}},
    {"pages", L, {"guild page", "member", GUILD_JOINED, "tap lower_bar/tab[3]\nwait self_guild", "GuildPageCanvas", ""}},
    {"pages", S, {"challenge page", "locked", "", "tap lower_bar/tab[4]\nwait ChallengePage", "ChallengePageCanvas", ""}},
    {"pages", L, {"challenge page", "open", "server trophies 2000", "tap lower_bar/tab[4]\nwait ChallengePage", "ChallengePageCanvas", ""}},
    // The panels of the lobby's side buttons and bars.
    {"panels", S, {"first top-up", "new player", "", "tap left/first_top_up_button\nwait first_top_up", "first_top_up", ""}},
    {"panels", S, {"login awards", "new player", "", "tap left/login_award_button\nwait login_awards", "login_awards", ""}},
    {"panels", L, {"piggy bank", "new player", "", "tap left/piggy_bank_button\nwait piggy_bank", "piggy_bank", ""}},
    {"panels", L, {"piggy bank", "full", "server piggy-bank 5000", "tap left/piggy_bank_button\nwait piggy_bank", "piggy_bank", ""}},
    {"panels", S, {"top-ups", "new player", "", "tap left/charge_cash_button\nwait charge_cash", "charge_cash", ""}},
    {"panels", L, {"newcomer quests", "new player", "", "tap left/novice_button\nwait EventQuestCanvas", "EventQuestCanvas", ""}},
    {"panels", L, {"country event", "not joined", "", "tap right/lobby_button\nwait CountryEventCanvas", "CountryEventCanvas", ""}},
    {"panels", L, {"contest", "new player", "", "tap contest_button/button\nwait ContestBattleCanvas", "ContestBattleCanvas", ""}},
    {"panels", S, {"quests", "new player", "", "tap right/quest_button\nwait quests", "quests", ""}},
    {"panels", S, {"friends", "none", "", "tap right/friend_button\nwait friends", "friends", ""}},
    {"panels", L, {"friends", "thirty and a request", FRIENDS, "tap right/friend_button\nwait friends", "friends", ""}},
    {"panels", S, {"ranking boards", "new player", "", "tap right/ranking_button\nwait ranking_boards", "ranking_boards", ""}},
    {"panels", S, {"trophy road", "new player", "", "tap arena\nwait trophy_road", "trophy_road", ""}},
    {"panels", L, {"trophy road", "far along", "server trophies 2000", "tap arena\nwait trophy_road", "trophy_road", ""}},
    {"panels", S, {"season pass", "no pass", "", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas", ""}},
    {"panels", L, {"season pass", "pass holder", "server state season-ticket\nserver season-pass 5", "tap season_pass\nwait SeasonPassCanvas", "SeasonPassCanvas", ""}},
    {"panels", S, {"identity card", "own", "", "tap player_bar/identity\nwait identity_card", "identity_card", ""}},
    // The panels of the menu.
    {"menu", S, {"settings", "new player", "", "tap menu/toggle\ntap menu/Setting\nwait settings", "settings", ""}},
    {"menu", S, {"mailbox", "empty", "", "tap menu/toggle\ntap menu/Mail\nwait mailbox", "mailbox", ""}},
    {"menu", L, {"mailbox", "three mails", MAIL, "tap menu/toggle\ntap menu/Mail\nwait mailbox/mails", "mailbox", ""}},
    {"menu", S, {"community links", "new player", "", "tap menu/toggle\ntap menu/Forum\nwait forum", "forum", ""}},
    {"menu", L, {"manual", "new player", "", "tap menu/toggle\ntap menu/GameManual\nwait manual", "manual", ""}},
    {"menu", L, {"news", "new player", "", "tap menu/toggle\ntap menu/WebAnnouncement\nwait news", "news", ""}},
    {"menu", L, {"battle records", "new player", "", "tap menu/toggle\ntap menu/BattleHistory\nwait history", "history", ""}},
    // The guild's detail panel and what its rows open, for each role.
    {"guild", S, {"guild detail", "leader", GUILD_LED, GUILD_DETAIL, "guild_detail", ""}},
    {"guild", L, {"guild detail", "co-leader", CO_LEADER, GUILD_DETAIL, "guild_detail", ""}},
    {"guild", S, {"member menu", "leader on a co-leader", GUILD_LED, GUILD_DETAIL "tap guild_detail/member[0]/row\nwait change_role", "member_menu", ""}},
    {"guild", L, {"member menu", "leader on an elder", GUILD_LED, GUILD_DETAIL "tap guild_detail/member[1]/row\nwait change_role", "member_menu", ""}},
    {"guild", S, {"role dialog", "leader on a co-leader", GUILD_LED, GUILD_DETAIL "tap guild_detail/member[0]/row\ntap change_role\nwait guild_roles", "guild_roles", ""}},
    {"guild", L, {"guild detail", "elder", ELDER, GUILD_DETAIL, "guild_detail", ""}},
    {"guild", L, {"guild detail", "member", GUILD_JOINED, GUILD_DETAIL, "guild_detail", ""}},
    {"guild", L, {"member menu", "co-leader on an elder", CO_LEADER, GUILD_DETAIL "tap guild_detail/member[2]/row\nwait change_role", "member_menu", ""}},
    {"guild", L, {"member menu", "elder on a member", ELDER, GUILD_DETAIL "tap guild_detail/member[4]/row\nwait kick", "member_menu", ""}},
    {"guild", L, {"member menu", "member on the leader", GUILD_JOINED, GUILD_DETAIL "tap guild_detail/member[0]/row\nwait identity", "member_menu", ""}},
    {"guild", S, {"role dialog", "co-leader on an elder", CO_LEADER, GUILD_DETAIL "tap guild_detail/member[2]/row\ntap change_role\nwait guild_roles", "guild_roles", ""}},
    {"guild", L, {"role dialog", "leader on a member", GUILD_LED, GUILD_DETAIL "tap guild_detail/member[3]/row\ntap change_role\nwait guild_roles", "guild_roles", ""}},
};
// clang-format on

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

INSTANTIATE_TEST_SUITE_P(Groups, ControlSweep, testing::Values("lobby", "pages", "panels", "menu", "guild"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace zandrel
