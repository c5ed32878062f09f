// Two accounts at once against one local server, friends and in one guild: what the other member sends, its name, a
// chat line and a guild notice, and a link that reaches the game, is shown as text, acts only once the player has
// confirmed it, and becomes no file of the player's folder.
#include <gmock/gmock.h>

#include <filesystem>

#include "driver/journeys.h"
#include "driver/lockstep_server.h"
#include "engine/base/paths.h"
#include "engine/scene/object.h"
#include "framework/text/format.h"
#include "tests/support/driver_test.h"

namespace zandrel {
namespace {

// Markup of the game's labels, a way up the player's folder, and what a shell would run.
constexpr const char* kName = "<b>Lea</b>/../x;$(id)|`ls`";
constexpr const char* kLine = "<color=red>hi</color> ../../etc/passwd; rm -rf ~ && $(reboot) `id` | <3";
constexpr const char* kNotice = "<size=90><i>War</i></size> %s {0} ../../.. & more|cmd";
constexpr const char* kGuildTag = "<b>#G</b>/../..;$(id)";

class TwoAccountsTest : public DriverTest {
 protected:
  // The calls sent since the `since`th.
  std::vector<std::string> CallsSince(std::size_t since) {
    const auto& paths = driver_.Service<LockstepServer>().RequestedPaths();
    return {paths.begin() + static_cast<std::ptrdiff_t>(since), paths.end()};
  }

  // The visible labels below `target` that read `text`, as they are drawn.
  static std::size_t LabelsReading(std::string_view target, std::string_view text) {
    return FindWidgets(Format("{0}/\"{1}\"", target, text)).size();
  }
};

TEST_F(TwoAccountsTest, WhatTheOtherSendsReachesThePlayerAsTextOnly) {
  driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
  driver_.Run(Format(R"(server trophies 300
server friend make "{0}" LEA234567 900
server friend befriend "{0}"
server guild found "{0}" "Iron Wolves"
restart
include parts/settle-in-lobby.drive)",
                     kName),
              JourneyPath("setup"));

  // A link with a guild's tag: a question first, and nothing sent unless the player says yes; then one application,
  // for a guild that doesn't exist, which the player is told.
  const auto followLink = [&] {
    Play(Format("link \"https://x/invite_guild?guild_tag={0}\"\nminimise\nrestore\nwait double_check_dialog",
                kGuildTag));
    EXPECT_THAT(TextOf(driver_.WaitFor("double_check_dialog/content")), testing::HasSubstr(kGuildTag));
  };
  const std::size_t before = CallsSince(0).size();
  followLink();
  EXPECT_THAT(CallsSince(before), testing::Not(testing::Contains("ApplyForJoinGuild")));
  Play("tap double_check_dialog/cancel\nwait no double_check_dialog\nwait 2");
  EXPECT_THAT(CallsSince(before), testing::Not(testing::Contains("ApplyForJoinGuild")));
  followLink();
  Play("tap double_check_dialog/confirm\nwait no double_check_dialog\nwait toast");
  EXPECT_EQ(std::ranges::count(CallsSince(before), "ApplyForJoinGuild"), 1);
  Play("wait no toast");

  driver_.Run(Format(R"(server guild join player "Iron Wolves"
server guild speak "{0}" "{1}"
server guild post "{0}" "{2}"
restart
include parts/settle-in-lobby.drive)",
                     kName, kLine, kNotice),
              JourneyPath("setup"));

  // The friend's name on the friend list.
  Play("tap @CommunityFriend\ntap friends/tabs/tab[1]\nwait friends/friend_card[0]");
  EXPECT_EQ(TextOf(driver_.WaitFor("friends/friend_card[0]/name")), kName);
  Play("tap friends/close\nwait no friends");

  // The chat line, and the notice.
  Play("swipe 360 700 left\nwait chat_room\ntap chat_room\nwait guild_chat");
  driver_.WaitUntil([] { return LabelsReading("guild_chat", kLine) > 0; });
  EXPECT_EQ(LabelsReading("guild_chat", kLine), 1u);
  Play("tap guild_chat/close\nwait no guild_chat\ntap bulletin\nwait guild_bulletin");
  EXPECT_EQ(TextOf(driver_.WaitFor("guild_bulletin/content")), kNotice);
  Play("tap guild_bulletin/close\nwait no guild_bulletin");

  // None of it named a file.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
    const std::string path = entry.path().string();
    EXPECT_EQ(path.find_first_of("<>|;$`\\"), std::string::npos) << path;
    EXPECT_THAT(path, testing::Not(testing::HasSubstr("passwd")));
  }
}

}  // namespace
}  // namespace zandrel
