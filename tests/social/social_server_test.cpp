// The local server's side of the mailbox and the invitations' rewards: whatever the client sends twice, or out of
// turn, each award is granted once. And who the server says is there, as a friend's card shows it.
#include "tests/support/server_test.h"

#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/arena.h"
#include "framework/text/format.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/modes/battle_records.h"
#include "net/protocols/social/friends.h"
#include "net/protocols/social/invitations.h"
#include "net/protocols/social/mail.h"

namespace zandrel {
namespace {

using namespace devserver;

class SocialServerTest : public ServerTest {
 protected:
  int Diamonds() const { return player_.State<Wallet>().Balance(CurrencyType::Diamond); }
  int Credits() const { return player_.State<Wallet>().Balance(CurrencyType::Credit); }
  std::vector<int> MailIds() {
    std::vector<int> ids;
    for (const MailStateInfo& state : Call<GetMailStateCommand>().Mails) ids.push_back(state.MailID);
    return ids;
  }
};

TEST_F(SocialServerTest, AMailIsClaimedOnceWhetherAloneOrWithAll) {
  server_.RunScriptCommand("mail", {"gift", "Diamond:0:50"});
  server_.RunScriptCommand("mail", {"gift", "Diamond:0:7"});
  const std::vector<int> ids = MailIds();
  ASSERT_EQ(ids.size(), 2u);
  const int before = Diamonds();
  EXPECT_EQ(Call<ClaimMailAwardCommand>({.MailID = ids[0]}).Result, 0);
  EXPECT_NE(Call<ClaimMailAwardCommand>({.MailID = ids[0]}).Result, 0);
  EXPECT_EQ(Diamonds(), before + 50);
  // The claimed one again, with the other: only the other pays.
  const ClaimMailAwardResultPackage all = Call<ClaimAllMailAwardCommand>({.MailIDList = ids});
  EXPECT_EQ(all.AppliedAwards.size(), 1u);
  EXPECT_EQ(Diamonds(), before + 57);
  EXPECT_TRUE(Call<ClaimAllMailAwardCommand>({.MailIDList = ids}).AppliedAwards.empty());
  EXPECT_EQ(Diamonds(), before + 57);
  // A mail that ran out can't be claimed.
  server_.RunScriptCommand("mail", {"compensation", "Diamond:0:9", "60"});
  const int late = MailIds().back();
  Wait(61);
  EXPECT_NE(Call<ClaimMailAwardCommand>({.MailID = late}).Result, 0);
  EXPECT_EQ(Diamonds(), before + 57);
}

TEST_F(SocialServerTest, InvitationRewardsAreGrantedOnceEachAndInTurn) {
  Account& aria = player_.GetRealm().CreateAccount();
  aria.State<Profile>().Name = "Aria";
  server_.RunScriptCommand("referral", {"Aria"});
  const int credits = Credits();
  const int diamonds = Diamonds();

  EXPECT_EQ(Call<ClaimInvitePlayerDailyAwardCommand>().Result, 0);
  EXPECT_NE(Call<ClaimInvitePlayerDailyAwardCommand>().Result, 0);
  EXPECT_EQ(Call<ClaimInvitePlayerCountAwardCommand>().Result, 0);
  EXPECT_NE(Call<ClaimInvitePlayerCountAwardCommand>().Result, 0);  // One player invited, one seat.

  const auto arena = [&](int tier) {
    return Call<ClaimInvitePlayerArenaAwardCommand>({.FriendCode = aria.Tag(), .ClaimIndex = tier}).Result;
  };
  EXPECT_NE(arena(0), 0);  // Not in that arena yet.
  aria.State<ArenaStanding>().Rank = 4;
  EXPECT_NE(arena(1), 0);  // Not before the first tier.
  EXPECT_NE(arena(3), 0);
  EXPECT_EQ(arena(0), 0);
  EXPECT_NE(arena(0), 0);
  EXPECT_EQ(arena(1), 0);
  EXPECT_NE(arena(2), 0);
  const auto info = Call<GetInvitePlayerInfoCommand>();
  EXPECT_TRUE(info.DailyClaim);
  EXPECT_EQ(info.ClaimIndex, 1);

  // The daily award, the first seat's and the first two tiers, each once.
  EXPECT_EQ(Credits(), credits + 100 + 200);
  EXPECT_EQ(Diamonds(), diamonds + 20 + 30);
  // A day later the daily award is there again, once.
  Wait(24 * 3600);
  EXPECT_FALSE(Call<GetInvitePlayerInfoCommand>().DailyClaim);
  EXPECT_EQ(Call<ClaimInvitePlayerDailyAwardCommand>().Result, 0);
  EXPECT_NE(Call<ClaimInvitePlayerDailyAwardCommand>().Result, 0);
  EXPECT_EQ(Credits(), credits + 2 * 100 + 200);
}

TEST_F(SocialServerTest, AnInviterIsNamedOnceAndNeverOneself) {
  Account& aria = player_.GetRealm().CreateAccount();
  Account& bram = player_.GetRealm().CreateAccount();
  const int diamonds = Diamonds();
  EXPECT_NE(Call<EnterInvitePlayerCommand>({.FriendCode = player_.Tag()}).Result, 0);
  EXPECT_NE(Call<EnterInvitePlayerCommand>({.FriendCode = "NOBODY123"}).Result, 0);
  EXPECT_EQ(Call<EnterInvitePlayerCommand>({.FriendCode = aria.Tag()}).Result, 0);
  EXPECT_NE(Call<EnterInvitePlayerCommand>({.FriendCode = bram.Tag()}).Result, 0);
  EXPECT_NE(Call<EnterInvitePlayerCommand>({.FriendCode = aria.Tag()}).Result, 0);
  EXPECT_EQ(Diamonds(), diamonds + 50);
  EXPECT_TRUE(Call<GetInvitePlayerInfoCommand>().AlreadyEnterCode);
}

// A client is there while it calls, whether or not this server saw it log in (it may have been restarted since), and
// no longer a minute after its last call.
TEST_F(SocialServerTest, AFriendIsOnlineWhileItsClientCallsAndNotOnceItHasStopped) {
  Account& ann = player_.GetRealm().CreateAccount();
  const auto state = [&] {
    return Call<GetPlayerBattleStatesCommand>({.Tags = {std::string(kOnlineStatePrefix) + ann.Tag()}}).States.at(0);
  };
  const std::string online = Format("{0}{1}#-1:-1:-1", kOnlineStatePrefix, ann.Tag());
  EXPECT_NE(state(), online);
  Call<GetFriendBattleInvitationCommand>({.PlayerID = ann.Id()});
  EXPECT_EQ(state(), online);
  Wait(50);
  EXPECT_EQ(state(), online);
  Wait(20);
  EXPECT_NE(state(), online);
}

// A request shows when its player was last there. A client reports it every 20 s, from the lobby's entry on, so a
// request that a player sent 50 s after signing in reads, 20 s later, as seen at the last report, not at the sign-in.
TEST_F(SocialServerTest, ARequestersLastLoginIsTheirLastReportOfBeingThere) {
  Account& ann = player_.GetRealm().CreateAccount();
  const auto report = [&] { Call<UpdateLoginTimeCommand>({.PlayerID = ann.Id(), .PlayerTag = ann.Tag()}); };
  report();
  Wait(20);
  report();
  Wait(20);
  report();
  Wait(10);
  Call<SendFriendAllowRequestCommand>({.PlayerID = ann.Id(), .FriendCode = player_.Tag()});
  Wait(10);
  report();
  Wait(10);
  const std::optional<std::vector<FriendInfo>> requests = Call<GetFriendAllowRequestListCommand>().FriendList;
  ASSERT_TRUE(requests && requests->size() == 1);
  EXPECT_EQ((player_.Now() - ParseTimeText(requests->front().LoginTime)).TotalSeconds(), 10);
}

// Sending a request is being there: an account that the script steers sends no report, and its request, sent 50 s after
// it was made and read 20 s later, reads as seen when it was sent, not when it was made.
TEST_F(SocialServerTest, ASteeredRequestersLastLoginIsWhenItSentTheRequest) {
  server_.RunScriptCommand("friend", {"make", "Cyrus", "CYRUS2345"});
  Wait(50);
  server_.RunScriptCommand("friend", {"request", "Cyrus"});
  Wait(20);
  const std::optional<std::vector<FriendInfo>> requests = Call<GetFriendAllowRequestListCommand>().FriendList;
  ASSERT_TRUE(requests && requests->size() == 1);
  EXPECT_EQ((player_.Now() - ParseTimeText(requests->front().LoginTime)).TotalSeconds(), 20);
}

}  // namespace
}  // namespace zandrel
