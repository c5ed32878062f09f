/*
 * Plays two visits to the guild tab to check that its introduction opens for waiting notices and
 * not again, and checks the badge table's fallback for an unknown ID.
 */
#include "battle/model/guild_badges.h"
#include "devserver/lobby/notices.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using GuildIntroTest = LobbyTest;

TEST_F(GuildIntroTest, OpensOnceForItsNoticesAndThenRests) {
  for (const char* message : {"0-1-0", "0-2-0"})
    devserver::AddNotification(Server().Player(), NotifyType::Guild, message);
  const std::vector<std::string> calls = CallsDuring([this] {
    Play(R"(tap lower_bar/tab[3]
            wait guild_intro
            shot guild-intro
            tap guild_intro/close
            tap lower_bar/tab[2]
            wait 1
            tap lower_bar/tab[3]
            wait 1
            expect no guild_intro)");
  });
  // Two notices and two visits still make one fetch and one dismissal, so neither call is repeated
  // per notice or per visit.
  EXPECT_EQ(std::ranges::count(calls, "GetNotification"), 1);
  EXPECT_EQ(std::ranges::count(calls, "DismissNotification"), 1);
}

TEST_F(GuildIntroTest, AnUnknownBadgeIsTheDefaultOne) {
  const auto& badges = Get<GuildBadgeArtistSettingTable>();
  EXPECT_EQ(badges.GetGuildBadge(-1).Key(), badges.GetDefaultBadge().Key());
  // Without this line, a table that gave the default for every ID would pass.
  EXPECT_NE(badges.GetGuildBadge(2).Key(), badges.GetDefaultBadge().Key());
}

}  // namespace
}  // namespace zandrel
