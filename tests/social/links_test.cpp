// Invitation links: how their query is read, how many wait, and how their codes become friend requests once the player
// agrees; a logout forgets them.
#include <gmock/gmock.h>

#include "app/lifecycle/logout_facade.h"
#include "app/model/invitation_checker.h"
#include "devserver/social/friends.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Pairs = URLParser::Pairs;

// Follows an invitation link from its query text to the friend request it leads to. The parser
// turns the query into pairs, the checker keeps the codes found in them, and on the return to the
// game a dialog asks before anything is sent. The checker is a single instance shared by all the
// tests here that use it, so they have to clear what they leave in it.
TEST(URLParserTest, ReadsTheQueryAsTheInvitationsAreWritten) {
  const struct {
    const char* Url;
    Pairs Expected;
  } cases[] = {
      {"https://x/invite_friend?player_tag=AB12&player_name=Ann%20B",
       {{"player_tag", "AB12"}, {"player_name", "Ann B"}}},
      {"https://x/a?b=1?c=2", {{"b", "1"}}},                 // Only up to the next "?".
      {"https://x/a?=v&k", {{"", "v"}, {"", "k"}}},          // No name, or no "=".
      {"https://x/a?k=a=b&", {{"k", "a=b"}, {"", ""}}},      // The first "=" only; a closing "&".
      {"https://x/a?n=%E5%A5%BD+x%zz", {{"n", "好 x%zz"}}},  // UTF-8, "+", a broken escape.
      {"https://x/a?", {}},
      {"https://x/a", {}},
  };
  for (const auto& expected : cases)
    EXPECT_EQ(URLParser::ParseQueryString(expected.Url), expected.Expected) << expected.Url;
  // Names match whatever their case, and the values of a repeated name are joined by commas in the
  // order of the link. A missing name gives an empty text.
  const Pairs twice = URLParser::ParseQueryString("x?Player_Tag=A&player_tag=B&other=C");
  EXPECT_EQ(URLParser::Get(twice, "PLAYER_TAG"), "A,B");
  EXPECT_EQ(URLParser::Get(twice, "guild_tag"), "");
}

TEST(InvitationCheckerTest, KeepsTenCodesAndTheLastGuild) {
  InvitationChecker& checker = InvitationChecker::Instance();
  // Codes left by an earlier test would count towards the ten.
  checker.Clear();
  // Twelve links bring CODE0 to CODE11. The first ten stay and the later ones are dropped, so the
  // last one held is CODE9.
  for (int link = 0; link < 12; ++link) checker.OnDeepLinkActivated("x?player_tag=CODE" + std::to_string(link));
  checker.OnDeepLinkActivated("x?guild_tag=G1");
  // A later guild replaces the earlier one, unlike the friend codes, which pile up.
  checker.OnDeepLinkActivated("x?guild_tag=G2&player_tag=");
  checker.OnDeepLinkActivated("no query at all");
  EXPECT_EQ(checker.FriendCodes().size(), 10u);
  EXPECT_EQ(checker.FriendCodes().back(), "CODE9");
  EXPECT_EQ(checker.TakeGuildTag(), "G2");
  // Taking hands over the value and empties the checker, so a second take finds nothing.
  EXPECT_EQ(checker.TakeGuildTag(), "");
  EXPECT_EQ(checker.TakeFriendCodes().size(), 10u);
  EXPECT_THAT(checker.TakeFriendCodes(), IsEmpty());
}

class LinkRequestsTest : public LobbyTest {
 protected:
  // The checker outlives the fixture; a code left in it could raise the dialog in the next lobby
  // test.
  void TearDown() override { InvitationChecker::Instance().Clear(); }
};

TEST_F(LinkRequestsTest, AskFirstAndSendOnlyTheCodesWorthIt) {
  // The codes are fixed here so that the links below can spell them out. Only the player's own has
  // to be read from the server.
  Play("server friend make Aria ARIA23456\nserver friend make Bram BRAM23456\nserver friend befriend Bram");
  const std::string own = Server().Player().Tag();
  const auto calls = CallsDuring([&] {
    // Five links come in: Aria's twice, one for Bram, who is a friend already, one with a
    // five-letter code and the player's own. Only a single request for Aria may come of them.
    Play(R"(link "https://x/invite_friend?player_tag=ARIA23456&player_name=Aria"
            link "https://x/invite_friend?player_tag=ARIA23456"
            link "https://x/invite_friend?player_tag=BRAM23456"
            link "https://x/invite_friend?player_tag=SHORT"
            link "https://x/invite_friend?player_tag=)" +
         own + R"("
            minimise
            restore
            wait double_check_dialog
            expect double_check_dialog/content "*ARIA23456"
            tap double_check_dialog/confirm
            wait @FriendApplicationSuccessful)");
  });
  EXPECT_EQ(std::ranges::count(calls, "SendFriendAllowRequest"), 1);
  // The count above doesn't say whom the request went to; Aria's list of applicants does, and
  // holds the player once.
  EXPECT_THAT(Server().GetRealm().FindAccountByTag("ARIA23456")->State<devserver::FriendBook>().Applicants,
              ElementsAre(Server().Player().Id()));
}

TEST_F(LinkRequestsTest, ADeclinedDialogSendsNothingAndALogoutForgets) {
  const auto calls = CallsDuring([&] {
    // The second minimise and restore shows that declining used the code up: it isn't kept to ask
    // again.
    Play(R"(link "https://x/invite_friend?player_tag=ARIA23456"
            minimise
            restore
            wait double_check_dialog
            tap double_check_dialog/cancel
            wait no double_check_dialog
            minimise
            restore
            wait 1
            expect no double_check_dialog)");
  });
  EXPECT_EQ(std::ranges::count(calls, "SendFriendAllowRequest"), 0);
  // One link fills both the friend codes and the guild, so the checks after the logout cover each
  // of them.
  InvitationChecker::Instance().OnDeepLinkActivated("x?player_tag=ARIA23456&guild_tag=G");
  Get<AccountLogoutFacade>().Logout();
  EXPECT_THAT(InvitationChecker::Instance().FriendCodes(), IsEmpty());
  EXPECT_EQ(InvitationChecker::Instance().GuildTag(), "");
}

}  // namespace
}  // namespace zandrel
