// The role dialog of the guild's detail panel: the roles that a leader and a co-leader may give, its confirmation, the
// request it sends, the toast of its answer and the refresh after it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devserver/social/guilds.h"
#include "driver/screen.h"
#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/input/hit_test.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"
#include "framework/text/format.h"
#include "net/protocols/guild/lookup.h"
#include "social/guild/model/guild_cache.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

// The player leads "Sweepers": Bo is its co-leader, Cy an elder and Di a member.
class GuildRoleDialogTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    driver_.RunFile(JourneyPath("parts/lead-guild.drive"));
    Restart();
    Play("tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/member[3]");
  }

  // The labels of the role buttons that the dialog offers for a member, from the top; the dialog stays open.
  std::vector<std::string> RolesOffered(const std::string& name) {
    Play(Format("tap {0}/row\ntap change_role\nwait guild_roles/role_button/button", Row(name)));
    std::vector<std::string> labels;
    for (const Object* button : FindWidgets("guild_roles/role_button/button")) labels.push_back(TextOf(*button));
    return labels;
  }

  void CloseRoles() { Play("tap guild_roles/close\nwait no guild_roles"); }

  // The detail panel's row of a member, as a target.
  static std::string Row(const std::string& name) {
    const std::vector<Object*> rows = FindWidgets("guild_detail/member");
    for (int index = 0; index < Count(rows); ++index) {
      if (TextOf(*At(rows, index)->Find("name")) == name) return Format("guild_detail/member[{0}]", index);
    }
    throw DriverError(name + " has no row");
  }
  static std::string RoleOf(const std::string& name) { return TextOf(*FindWidgets(Row(name) + "/role").front()); }
};

TEST_F(GuildRoleDialogTest, ALeaderMayGiveEveryOtherRoleAndACoLeaderOnlyTheTwoBelow) {
  using Roles = std::vector<std::string>;
  EXPECT_EQ(RolesOffered("Bo"), (Roles{"Leader", "Elder", "Member"}));
  CloseRoles();
  EXPECT_EQ(RolesOffered("Cy"), (Roles{"Leader", "Co-leader", "Member"}));
  CloseRoles();
  EXPECT_EQ(RolesOffered("Di"), (Roles{"Leader", "Co-leader", "Elder"}));
  // The buttons are drawn inside the dialog's frame, not cut off by it.
  const Rect frame = *VisibleRect(*FindWidgets("guild_roles/frame").front());
  for (const Object* button : FindWidgets("guild_roles/role_button/button")) {
    const std::optional<Rect> shown = VisibleRect(*button);
    ASSERT_TRUE(shown) << button->Path();
    EXPECT_TRUE(frame.Contains(shown->min) && frame.Contains(shown->max)) << button->Path();
  }
  CloseRoles();

  // Handed over, the leadership makes the player a co-leader, who may move an elder down and a member up only.
  RolesOffered("Bo");
  Play(R"(tap guild_roles/role_button[0]/button
          wait no guild_roles
          expect double_check_dialog "*Hand the leadership to Bo? You will no longer lead the guild.*")");
  const auto calls = CallsDuring([&] { Play("tap double_check_dialog/confirm\nwait \"Bo is now the Leader\""); });
  EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("ModifyMemberRole")));
  EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("GetGuildIdentity")));
  EXPECT_EQ(devserver::IdentityGuildOf(Server().Player()).PlayerRole, static_cast<int>(GuildMemberRole::RoleCoLeader));
  ASSERT_TRUE(driver_.WaitUntil([&] { return RoleOf("Bo") == "Leader"; })) << RoleOf("Bo");
  EXPECT_EQ(RolesOffered("Cy"), (Roles{"Member"}));
  CloseRoles();
  EXPECT_EQ(RolesOffered("Di"), (Roles{"Elder"}));
}

TEST_F(GuildRoleDialogTest, ARefusedPromotionSaysWhyAndChangesNothing) {
  Play(R"(server refuse ModifyMemberRole -6
          tap guild_detail/member[1]/row
          tap change_role
          tap guild_roles/role_button[1]/button
          expect double_check_dialog "*Make Cy a Co-leader?*")");
  const auto calls = CallsDuring([&] { Play("tap double_check_dialog/confirm\nwait @GuildCoLeaderFull\nwait 2"); });
  EXPECT_THAT(calls, testing::Contains(testing::HasSubstr("ModifyMemberRole")));
  EXPECT_THAT(calls, testing::Not(testing::Contains(testing::HasSubstr("GetGuildIdentity"))));
  EXPECT_EQ(RoleOf("Cy"), "Elder");
}

// Settings saved whose answer went unheard: once the panel is confirmed, the open form, the panel under it and the
// page's card show the settings that the server keeps, where the panel still said "Open" under a live Save.
TEST_F(GuildRoleDialogTest, SettingsWhoseAnswerWentUnheardShowAsTheServerKeepsThem) {
  Play(R"(expect guild_detail/join_type "Open"
          tap guild_detail/settings
          wait guild_form
          tap guild_form/review
          server delay ModifyGuildIdentity 16
          tap guild_form/confirm
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait 2
          expect guild_form/review/on
          expect guild_detail/join_type "By request")");
  EXPECT_TRUE(Get<GuildLocalModel>().GetSelfGuild().Identity.InvitedOnly);
}

class GuildLeaveButtonTest : public LobbyTest {};

// A leader may leave a guild of one; once a second member joins, the Leave button that says why he can't is the same
// red button, locked, in the same place.
TEST_F(GuildLeaveButtonTest, ALeaderWhoMayNotLeaveSeesTheSameRedButtonLocked) {
  Play("server trophies 300\nserver friend make Bo BO2345678 500\nserver guild found player \"Sunrise\"");
  Restart();
  // The colour of a button's face beside its label, as drawn.
  const auto face = [&](const std::string& button) {
    Play(Format("tap lower_bar/tab[3]\ntap self_guild\nwait guild_detail/{0}\nwait 0.5", button));
    const Rect box = driver_.WaitFor("guild_detail/" + button).Rect().WorldRect();
    const Vec2 point = ToPicture({box.min.x + 0.06f * box.Width(), box.Center().y});
    const Pixel pixel = App::Current().Capture().At(RoundToInt(point.x), RoundToInt(point.y));
    Play("tap guild_detail/close\nwait no guild_detail");
    return pixel;
  };
  const Pixel free = face("quit");
  Play("server guild join Bo \"Sunrise\"\nserver clock 90s");
  Restart();
  const Pixel locked = face("can_not_quit");
  EXPECT_GT(free.R, free.B + 60);  // Red.
  for (const auto channel : {&Pixel::R, &Pixel::G, &Pixel::B}) EXPECT_NEAR(locked.*channel, free.*channel, 8);
}

// A departure whose answer went unheard: once the panel is confirmed, the page shows the player out of the guild, the
// recommended guilds, where the panel stayed open with its Leave live.
TEST_F(GuildLeaveButtonTest, ADepartureWhoseAnswerWentUnheardShowsThePlayerOutOfTheGuild) {
  Play("server trophies 300\nserver guild found player \"Sunrise\"");
  Restart();
  Play(R"(tap lower_bar/tab[3]
          tap self_guild
          wait guild_detail/quit
          server delay LeaveGuild 16
          tap guild_detail/quit
          tap double_check_dialog/confirm
          wait connection_failed 20
          wait 3
          tap connection_failed/confirm
          wait no guild_detail 5
          wait create)");
  EXPECT_FALSE(Get<GuildLocalModel>().CheckSelfHaveGuild());
}

}  // namespace
}  // namespace zandrel
