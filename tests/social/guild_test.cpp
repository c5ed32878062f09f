// The guild's records, cache, texts, chat cache and seen players, and its steps against the local guild server.
#include <gmock/gmock.h>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/arena.h"
#include "framework/inject/kernel.h"
#include "social/guild/membership/guild_detail_facade.h"
#include "social/guild/model/guild_builder.h"
#include "social/guild/model/guild_bulletin_steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"
#include "social/guild/model/guild_chat_steps.h"
#include "social/guild/model/guild_login_award_steps.h"
#include "social/guild/model/guild_management_steps.h"
#include "social/guild/model/guild_search_steps.h"
#include "social/guild/model/guild_steps.h"
#include "social/guild/model/guild_texts.h"
#include "social/model/player_identity_steps.h"
#include "tests/support/log_capture.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Tests vary just the tag and the name; the rest is fixed so that a check can count on it. The
// Membership of 3, for one, is what the clone test expects to find in an identity afterwards.
GuildSummary Summary(std::string tag, std::string name = "Guild") {
  return {.Name = std::move(name),
          .BadgeID = 2,
          .Membership = 3,
          .GuildTrophies = 40,
          .Policy = 1,
          .GuildTag = std::move(tag)};
}

// Its Name, Membership of 12 and GuildID of 9 differ from what Summary gives, so a test can tell
// whether a guild still shows its summary or has taken over the full identity.
GuildIdentity Identity(std::string tag) {
  return {.Name = "Named", .Description = "d", .Membership = 12, .GuildTag = std::move(tag), .GuildID = 9};
}

// Keeps the order and the duplicates of the list, so an ElementsAre on the result checks what a
// list holds and also where each guild stands.
std::vector<std::string> Tags(const std::vector<GuildInfo>& guilds) {
  std::vector<std::string> tags;
  for (const GuildInfo& info : guilds) tags.push_back(info.Identity.GuildTag);
  return tags;
}

TEST(GuildRecordsTest, FreshRecordsAndClonesKeepWhatTheyDoNotCopy) {
  const GuildMemberInfo member;
  EXPECT_EQ(member.Role, GuildMemberRole::RoleMember);
  EXPECT_FALSE(member.Online);
  EXPECT_EQ(member.Trophies + member.WarBattleCount + member.WarTotalDamage, 0);
  const GuildInfo info;
  EXPECT_FALSE(info.HasRecord);
  EXPECT_TRUE(info.Identity.GuildTag.empty() && info.Members.empty());

  // Starts with values unlike a fresh record's, so that a field lost or reset by either clone
  // shows. The two clones run on the same identity, one after the other, and the later checks
  // build on the first.
  GuildIdentity identity{.Description = "keep",
                         .InvitedOnly = true,
                         .RequiredTrophies = 300,
                         .RequiredPlayerLv = 5,
                         .GuildID = 77,
                         .Lang = 3};
  CloneFromSummary(identity, Summary("#A", "Alpha"));
  EXPECT_EQ(identity.Name, "Alpha");
  EXPECT_EQ(identity.GuildTag, "#A");
  EXPECT_EQ(identity.Description, "keep");
  EXPECT_TRUE(identity.InvitedOnly);
  // One sum covers three fields: 300 trophies + level 5 + language 3 = 308. A clone that reset one
  // of them to zero would make it smaller.
  EXPECT_EQ(identity.RequiredTrophies + identity.RequiredPlayerLv + identity.Lang, 308);
  EXPECT_EQ(identity.GuildID, 77u);
  // A setting brings the name and the policy but leaves the tag alone: "#other" is not taken over.
  // The Membership of 3 is still the one from the summary, and InvitedOnly, true until here,
  // follows the new policy.
  CloneFromSetting(identity, {.GuildTag = "#other", .GuildName = "Beta", .Policy = 4, .Description = "new"});
  EXPECT_EQ(identity.GuildTag, "#A");
  EXPECT_EQ(identity.Membership, 3);
  EXPECT_EQ(identity.Name, "Beta");
  EXPECT_FALSE(identity.InvitedOnly);
}

TEST(GuildCacheTest, ListsRebuildFromSummariesAndIdentitiesLandWhereTheyBelong) {
  GuildLocalModel cache;
  cache.RecordRecommendGuildSummaryFromServer({Summary("#A"), Summary("#B")});
  // Five seconds back rather than now, so that the RecordTime check below proves that the cache
  // keeps the time it was handed and doesn't read the clock itself.
  const TimeSpan time = SystemClock::Monotonic() - TimeSpan::FromSeconds(5);
  cache.RecordGuildIdentityFromServer("#A", Identity("#A"), time);
  EXPECT_TRUE(cache.GetGuild("#A").HasRecord);
  EXPECT_EQ(cache.GetGuild("#A").Identity.GuildID, 9u);
  // A new answer replaces the list instead of adding to it: "#A" and "#B" go, with the identity
  // recorded for "#A". An empty answer is a valid one too and leaves the list empty.
  cache.RecordRecommendGuildSummaryFromServer({Summary("#C")});
  EXPECT_THAT(Tags(cache.GetRecommendGuilds()), ElementsAre("#C"));
  cache.RecordRecommendGuildSummaryFromServer({});
  EXPECT_THAT(cache.GetRecommendGuilds(), IsEmpty());

  // A guild in no list joins the ranking list; members of a guild in no list go nowhere.
  cache.RecordMembersFromServer("#Z", {GuildMemberInfo{.PlayerTag = "p"}}, time);
  // The order of the two records matters here. Members sent first find no guild to belong to and
  // create none; the identity for the same tag then does create one, in the ranking list.
  EXPECT_FALSE(cache.IsGuildExist("#Z"));
  cache.RecordGuildIdentityFromServer("#Z", Identity("#Z"), time);
  EXPECT_THAT(Tags(cache.GetRankingGuilds()), ElementsAre("#Z"));
  EXPECT_EQ(cache.GetGuild("#Z").RecordTime, time);
  EXPECT_FALSE(cache.GetGuild("#none").HasRecord);
}

TEST(GuildCacheTest, TheOwnGuildComesFirstCountsItsOnlineMembersAndIsForgottenWhole) {
  GuildLocalModel cache;
  cache.SetPlayerHaveGuild(true);
  cache.RecordSelfGuildTagFromServer("#A");
  // Puts the tag "#A" in three places: the own guild and two entries of the search list. The names
  // "InList" and "Twice" tell the two entries apart once one has been removed.
  cache.RecordSearchGuildSummaryFromServer({Summary("#A", "InList"), Summary("#A", "Twice"), Summary("#B")});
  cache.RecordMembersFromServer(
      "#A", {{.PlayerTag = "x", .Online = true}, {.PlayerTag = "y"}, {.PlayerTag = "z", .Online = true}},
      SystemClock::Monotonic());
  // Of x, y and z, x and z are online, which makes 2. The count comes from the members recorded
  // under the own guild's tag.
  EXPECT_EQ(cache.OnLineCount(), 2);
  EXPECT_TRUE(cache.CheckPlayerInSelfGuild("y"));
  // A tag that is no member's gets a record with the default role, RoleMember, and not an error,
  // so a caller can't tell from the role alone whether the player is in the guild.
  EXPECT_EQ(cache.GetInSelfGuildMemberInfoByPTag("nobody").Role, GuildMemberRole::RoleMember);
  EXPECT_EQ(cache.GetGuild("#A").Members.size(), 3u);  // The own guild's, not the list's.

  // One call forgets the own guild, with its tag and its members, and also takes an entry out of
  // the search list. The tag's second entry stays, so the list goes from three guilds to two.
  cache.RemoveGuild("#A");
  EXPECT_TRUE(cache.SelfGuildTag().empty());
  EXPECT_EQ(cache.OnLineCount(), 0);
  EXPECT_THAT(Tags(cache.GetSearchGuilds()), ElementsAre("#A", "#B"));  // Only the first of two.
  EXPECT_EQ(cache.GetSearchGuilds()[0].Identity.Name, "Twice");

  cache.RecordSelfGuildTagFromServer("#B");
  // Clearing the flag clears the tag as well. The tag is recorded again just before, since
  // RemoveGuild had already emptied it and the check would otherwise prove nothing.
  cache.SetPlayerHaveGuild(false);
  EXPECT_FALSE(cache.CheckSelfHaveGuild());
  EXPECT_TRUE(cache.SelfGuildTag().empty());
}

// A Latin letter counts 1 and a Thai or Chinese character 2. Four letters are enough and three are
// too few; a width of 16 still fits and 18 does not. The description has no lower bound: empty is
// in range.
TEST(GuildTextsTest, WidthsCountCharactersAndEveryResultHasItsKey) {
  EXPECT_TRUE(IsGuildNameInRange("abcd"));
  EXPECT_FALSE(IsGuildNameInRange("abc"));
  EXPECT_TRUE(IsGuildNameInRange("กขคฆงจฉช"));        // 8 Thai characters: 16.
  EXPECT_FALSE(IsGuildNameInRange("กขคฆงจฉชซ"));      // 9: 18, though 27 bytes would be more.
  EXPECT_TRUE(IsGuildNameInRange("名字很长的公会"));  // 7 of them: 14.
  EXPECT_TRUE(IsGuildDescriptionInRange(""));
  EXPECT_FALSE(IsGuildDescriptionInRange(std::string(129, 'a')));

  using Keys = GuildSendCommandResultMsgKeyModel;
  // The same code means different things to different requests: -3 is unknown when rejecting an
  // application, but has a text of its own when leaving a guild or accepting an application. Hence
  // one lookup per request instead of a shared table.
  EXPECT_EQ(Keys::GetRejectJoinGuildApplicationResultMsgKey(-3), "UnknownFailed");
  EXPECT_EQ(Keys::GetCreateGuildResultMsgKey(-8), "UnknownFailed");
  EXPECT_EQ(Keys::GetCreateGuildResultMsgKey(-6), "GuildNotEnoughGoldInfo");
  EXPECT_EQ(Keys::GetLeaveGuildResultMsgKey(-3), "GuildAppointSomeoneLeaderInfo");
  EXPECT_EQ(Keys::GetKickGuildMemberResultMsgKey(-6), "GuildFailedKickMember");
  EXPECT_EQ(Keys::GetModifyMemberRoleResultMsgKey(-6), "GuildCoLeaderFull");
  EXPECT_EQ(Keys::GetApplyJoinGuildResultMsgKey(-10), "GuildPlayerLevelsRequirement");
  EXPECT_EQ(Keys::GetAcceptJoinGuildApplicationResultMsgKey(-3), "GuildPlayersHaveGuild");
  EXPECT_EQ(Keys::GetRejectAllJoinGuildApplicationResultMsgKey(-4), "GuildDeleteApplicationFailed");
  EXPECT_EQ(Keys::GetSetBulletinResultMsgKey(-4), "GuildRefreshingMemberInformationCoolingDown");
  // Codes without a text fall back to one key instead of failing. Among them are 0, which the
  // steps below report on success, and -11, one past the -10 that still has a text for applying.
  for (const int result : {0, 1, -11, -100}) {
    EXPECT_EQ(Keys::GetApplyJoinGuildResultMsgKey(result), "UnknownFailed") << result;
    EXPECT_EQ(Keys::GetModifyGuildIdentityResultMsgKey(result), "UnknownFailed") << result;
  }
}

// A signed-in player of the local server, with the device's and the game's clocks at the server's time.
class GuildServerTest : public ServerTest {
 protected:
  // Signs in before a test body runs, so that the steps find an account and a synced clock. The
  // credits are added to whatever the account already holds; a test that needs an exact balance
  // has to read it first.
  GuildServerTest() {
    SignIn_();
    player_.State<devserver::Wallet>().Add(CurrencyType::Credit, 5000);
  }

  // Signs in again once the base has started the new scene, so that code which runs in it finds
  // the account and the game clock filled as the constructor left them.
  void NewScene() {
    ServerTest::NewScene();
    SignIn_();
  }

  template <class T>
  T& Get() {
    return kernel_->Get<T>();
  }

  // Makes the account through the server's script command, then looks it up by name. The lookup's
  // result is dereferenced without a check, so the command has to have made an account of that
  // name.
  devserver::Account& Make(const std::string& name, int trophies = 0) {
    server_.RunScriptCommand("friend", {"make", name, "", std::to_string(trophies)});
    return *FindNamed(name);
  }
  // Scans the realm's accounts and answers the first with the name, or null if none has it. Tests
  // therefore give their players different names.
  devserver::Account* FindNamed(const std::string& name) {
    for (devserver::Account* account : server_.GetRealm().Accounts()) {
      if (account->State<devserver::Profile>().Name == name) return account;
    }
    return nullptr;
  }
  // Changes the server's side without a request from the client, so the client's cache learns of
  // it when a step next asks. A refused command can throw, which the test of applications relies
  // on for an accept by someone who is no officer.
  void Guild(const devserver::Words& words) { server_.RunScriptCommand("guild", words); }
  // Lea founds "Alpha" and the player joins it, as the cache then knows; answers its tag.
  std::string JoinLeasGuild() {
    Make("Lea");
    Guild({"found", "Lea", "Alpha"});
    Guild({"join", "player", "Alpha"});
    // The script has joined the player on the server alone. The step asks for the membership and
    // Settle lets the answer arrive; the tag read from the cache before that would not be the new
    // one.
    Get<GetPlayerGuildInfoQueueCommand>().Execute();
    server_.Settle();
    return Get<GuildLocalModel>().SelfGuildTag();
  }
  std::string TagOfGuild(const std::string& name) {
    // A search can find guilds whose names merely contain the keyword, so the exact name is
    // compared as well. Without a match the answer is an empty tag.
    for (const GuildSummary& guild : Call<SearchGuildCommand>({.KeyWord = name}).Guilds)
      if (guild.Name == name) return guild.GuildTag;
    return {};
  }
  // Asks the server afresh instead of reading the cache, so it shows what the server really holds
  // after a request was refused or granted. The account must be a member of the guild: at() throws
  // for a tag that isn't there.
  GuildMemberRole RoleOf(const std::string& guildTag, const devserver::Account& account) {
    const auto identity = Call<GetGuildIdentityCommand>({.GuildTag = guildTag});
    return identity.Membership->Members.at(account.Tag()).Role;
  }
  template <class Step, class... Args>
  std::pair<bool, int> Result(Step& step, Args&&... args) {
    // The 99 stays if no answer arrives, and none of the expected results equals it, so a silent
    // step fails the check. The callback writes into this local, which is why the answer has to
    // come within the Settle below.
    std::pair<bool, int> result{false, 99};
    step.RegisterOnReciveProtocol([&](bool ok, int code) { result = {ok, code}; });
    step.Send(std::forward<Args>(args)...);
    server_.Settle();
    return result;
  }

 private:
  void SignIn_() {
    // The bindings come first, because the lines below already ask the kernel for two of the three
    // types.
    kernel_->BindEach<AccountInfo, GameDateTimeRegulator, GetArenaRankProtocolModel>();
    AccountInfo& account = kernel_->Get<AccountInfo>();
    account.SetPlayerId(player_.Id());
    account.FriendInviteCode = player_.Tag();
    account.Name = "Me";
    // Puts the game clock on the player's time at the server. Tests compare times that the client
    // writes with times that the server gives, such as those of seen players, and need both on one
    // clock.
    kernel_->Get<GameDateTimeRegulator>().Sync(player_.Now());
  }
};

TEST_F(GuildServerTest, SenderAndRanksComeFromTheServersRecordsNotTheRequest) {
  devserver::Account& leader = Make("Lea");
  devserver::Account& elder = Make("Eld");
  devserver::Account& other = Make("Oth");
  Guild({"found", "Lea", "Alpha"});
  const std::string tag = TagOfGuild("Alpha");
  Guild({"join", "Eld", "Alpha"});
  Guild({"join", "Oth", "Alpha"});
  Guild({"join", "player", "Alpha"});
  // Leaves Lea as leader, Eld and Oth as elders and the player as a plain member: one rank above
  // the player's for the forged request, and two equal ranks for the kick of an elder by an elder.
  Guild({"role", "Lea", "Eld", "RoleElder"});
  Guild({"role", "Lea", "Oth", "RoleElder"});

  // The player, a member, sends the leader's tag: refused, nobody leaves.
  EXPECT_NE(
      Call<KickGuildMemberCommand>({.PlayerTag = leader.Tag(), .GuildTag = tag, .TargetPlayerTag = other.Tag()}).Result,
      0);
  // Refused just the same with no tag claimed: what counts is the rank that the server has on
  // record for the sender, not what the request says of him.
  EXPECT_NE(Call<KickGuildMemberCommand>({.GuildTag = tag, .TargetPlayerTag = other.Tag()}).Result, 0);
  // An elder over an elder: refused.
  EXPECT_EQ(Call<KickGuildMemberCommand>(
                {.PlayerID = elder.Id(), .PlayerTag = elder.Tag(), .GuildTag = tag, .TargetPlayerTag = other.Tag()})
                .Result,
            -3);
  // Lea, Eld, Oth and the player make 4, so none of the three refused kicks has removed anybody.
  EXPECT_EQ(Call<GetGuildIdentityCommand>({.GuildTag = tag}).Identity->Membership, 4);
  // A co-leader making a co-leader, and the leadership from anyone but the leader: refused.
  Guild({"role", "Lea", "Eld", "RoleCoLeader"});
  // PlayerID makes the request Eld's. He has just become co-leader, which ranks him above Oth but
  // doesn't let him raise someone to his own rank.
  EXPECT_EQ(Call<ModifyMemberRoleCommand>({.PlayerID = elder.Id(),
                                           .PlayerTag = elder.Tag(),
                                           .GuildTag = tag,
                                           .TargetPlayerTag = other.Tag(),
                                           .TargetRole = GuildMemberRole::RoleCoLeader})
                .Result,
            -4);
  EXPECT_EQ(Call<ModifyMemberRoleCommand>({.PlayerID = elder.Id(),
                                           .GuildTag = tag,
                                           .TargetPlayerTag = player_.Tag(),
                                           .TargetRole = GuildMemberRole::RoleLeader})
                .Result,
            -4);
  // A refusal must leave no trace: after both -4 answers Oth is still an elder and the player
  // still a member.
  EXPECT_EQ(RoleOf(tag, other), GuildMemberRole::RoleElder);
  EXPECT_EQ(RoleOf(tag, player_), GuildMemberRole::RoleMember);

  // The leader hands over the leadership and takes the new leader's old role.
  EXPECT_EQ(Call<ModifyMemberRoleCommand>({.PlayerID = leader.Id(),
                                           .GuildTag = tag,
                                           .TargetPlayerTag = elder.Tag(),
                                           .TargetRole = GuildMemberRole::RoleLeader})
                .Result,
            0);
  // The two swap places: Eld was co-leader, so that is what Lea becomes. There is one leader
  // before the change and one after it.
  EXPECT_EQ(RoleOf(tag, elder), GuildMemberRole::RoleLeader);
  EXPECT_EQ(RoleOf(tag, leader), GuildMemberRole::RoleCoLeader);
  // Each change is an event of its member, handed out once, and only to him: the player asking in the leader's tag
  // takes nothing, and cannot keep the leader's days of logging in counting.
  EXPECT_ANY_THROW(Call<GetGuildEventCommand>({.PlayerTag = leader.Tag()}));
  EXPECT_ANY_THROW(Call<UpdateLoginTimeCommand>({.PlayerTag = leader.Tag()}));
  // Shows that the refused update had no effect either: had it gone through in the leader's name,
  // she would now count as online.
  EXPECT_FALSE(Call<GetGuildIdentityCommand>({.GuildTag = tag}).Membership->Members.at(leader.Tag()).Online);
  const auto events = Call<GetGuildEventCommand>({.PlayerID = leader.Id(), .PlayerTag = leader.Tag()}).Events;
  // The parts are the kind of event, the member's tag, the old role and the new one. For Lea, 0 is
  // the leader she was and 1 the co-leader she became; the events test at the end reads the same
  // form.
  EXPECT_THAT(events, ElementsAre("10-" + leader.Tag() + "-0-1"));
  EXPECT_THAT(Call<GetGuildEventCommand>({.PlayerID = leader.Id(), .PlayerTag = leader.Tag()}).Events, IsEmpty());
}

TEST_F(GuildServerTest, FoundingCostsItsCreditsAndALeaderOfTwoCannotLeave) {
  auto& create = Get<CreateGuildQueueCommand>();
  // Three letters are too narrow and nine Thai characters, 18 wide, too broad: the same names that
  // IsGuildNameInRange turns down. Both attempts come before the balance is touched, so credits
  // play no part in the -7.
  EXPECT_EQ(Result(create, GuildCreateInfo{.GuildName = "abc"}), std::pair(false, -7));
  EXPECT_EQ(Result(create, GuildCreateInfo{.GuildName = "กขคฆงจฉชซ"}), std::pair(false, -7));
  const int credits = player_.State<devserver::Wallet>().Balance(CurrencyType::Credit);
  // Spends all but 999, one credit short of the price. The 101 added next make 1100, and the 100
  // left after founding show that it costs 1000.
  player_.State<devserver::Wallet>().Spend(CurrencyType::Credit, credits - 999);
  EXPECT_EQ(Result(create, GuildCreateInfo{.GuildName = "Mine"}), std::pair(false, -6));
  player_.State<devserver::Wallet>().Add(CurrencyType::Credit, 101);
  EXPECT_EQ(Result(create, GuildCreateInfo{.GuildName = "Mine"}), std::pair(true, 0));
  EXPECT_EQ(player_.State<devserver::Wallet>().Balance(CurrencyType::Credit), 100);
  // With 100 credits left the price couldn't be paid either, yet the answer is -1 and not the -6
  // of an empty purse: already being in a guild is what decides.
  EXPECT_EQ(Result(create, GuildCreateInfo{.GuildName = "Again"}), std::pair(false, -1));

  Get<GetPlayerGuildInfoQueueCommand>().Execute();
  server_.Settle();
  const std::string tag = Get<GuildLocalModel>().SelfGuildTag();
  ASSERT_FALSE(tag.empty());
  Make("Two");
  Guild({"join", "Two", "Mine"});
  // The founder is not told as one who joined; the next member is.
  Get<GetGuildIdentityQueueCommand>().SendSelfWithoutCooling();
  server_.Settle();
  // The request for messages carries the guild's numeric id beside its tag. The id is part of the
  // identity, which is why the identity step has to run and settle first.
  const std::uint64_t id = Get<GuildLocalModel>().GetSelfGuild().Identity.GuildID;
  std::vector<std::string> notices;
  for (const GuildMessage& message : Call<UpdateGuildMessageCommand>({.GuildTag = tag, .GuildID = id}).Messages)
    notices.push_back(message.Content);
  EXPECT_THAT(notices, ElementsAre("0-" + FindNamed("Two")->Tag()));
  // A leader may not leave while someone else is in the guild. Once Two has left, the same call
  // goes through, and the guild, now without members, can no longer be found.
  EXPECT_EQ(Result(Get<LeaveGuildQueueCommand>(), tag, 1), std::pair(false, -3));
  Guild({"leave", "Two"});
  EXPECT_EQ(Result(Get<LeaveGuildQueueCommand>(), tag, 1), std::pair(true, 0));
  EXPECT_THAT(Call<SearchGuildCommand>({.KeyWord = "Mine"}).Guilds, IsEmpty());  // Nobody left in it.
}

TEST_F(GuildServerTest, AnInviteOnlyGuildTakesApplicationsThatItsOfficersDecide) {
  Make("Lea");
  Make("App", 50);
  // Founded as invite-only with 100 trophies required. The markup in the name is there for the
  // searches below: "<b>" has to match it literally, and ".*" must not act as a pattern that
  // matches everything.
  Guild({"found", "Lea", "<b>Closed</b>", "invite", "100"});
  const std::string tag = TagOfGuild("<b>Closed</b>");
  // The keyword is plain text, markup and all.
  EXPECT_EQ(Call<SearchGuildCommand>({.KeyWord = "<b>"}).Guilds.size(), 1u);
  EXPECT_THAT(Call<SearchGuildCommand>({.KeyWord = ".*"}).Guilds, IsEmpty());

  bool inviteOnly = false;
  std::pair<bool, int> applied{false, 99};
  auto& apply = Get<ApplyForJoinGuildQueueCommand>();
  // Registered by hand because this step's callback has a third argument, which Result doesn't
  // take. The one registration serves both sends, so the locals it writes to are declared outside
  // it.
  apply.RegisterOnReciveProtocol([&](bool ok, int result, bool onlyByInvitation) {
    applied = {ok, result};
    inviteOnly = onlyByInvitation;
  });
  apply.Send(tag);
  server_.Settle();
  EXPECT_EQ(applied, std::pair(false, -4));  // Too few trophies.
  // Nothing else changes between the two applications, so the added trophies alone turn the -4
  // into a success.
  devserver::AddTrophies(player_, 150);
  apply.Send(tag);
  server_.Settle();
  // Success here means that the application was filed, not that the player is in: the tag is
  // expected from the server only after Lea has accepted him.
  EXPECT_EQ(applied, std::pair(true, 0));
  EXPECT_TRUE(inviteOnly);
  EXPECT_EQ(Call<GetPlayerGuildInfoCommand>().Result, 1);
  EXPECT_THROW(Guild({"accept", "App", "player"}), std::exception);  // Nobody but an officer.
  Guild({"accept", "Lea", "player"});
  EXPECT_EQ(Call<GetPlayerGuildInfoCommand>().GuildTag, tag);
  // The "0" is the event that ReadGuildEvents reads as ApproveJoin: the player learns of the
  // decision by asking for his events.
  EXPECT_THAT(Call<GetGuildEventCommand>({.PlayerTag = player_.Tag()}).Events, ElementsAre("0"));
}

TEST_F(GuildServerTest, IdentityStepCoolsDownPerGuildAndForgetsAGoneOwnGuild) {
  Make("Lea", 100);
  Make("Bea", 300);
  Make("Cid", 300);
  Guild({"found", "Lea", "Alpha"});
  Guild({"join", "Bea", "Alpha"});
  Guild({"join", "Cid", "Alpha"});
  Guild({"join", "player", "Alpha"});
  devserver::AddTrophies(player_, 200);
  auto& identity = Get<GetGuildIdentityQueueCommand>();
  std::pair<bool, bool> answer{false, false};
  identity.RegisterOnReceiveResult([&](bool ok, bool mine) { answer = {ok, mine}; });
  // An empty tag is answered at once with a failure. There is no Settle before the check, and no
  // request has gone out.
  identity.SendWithCooling("");
  EXPECT_EQ(answer, std::pair(false, false));
  EXPECT_EQ(CountRequests("GetGuildIdentity"), 0);

  Get<GetPlayerGuildInfoQueueCommand>().Execute();
  server_.Settle();
  const std::string tag = Get<GuildLocalModel>().SelfGuildTag();
  identity.SendWithCooling(tag);
  server_.Settle();
  EXPECT_EQ(answer, std::pair(true, true));
  std::vector<std::string> order;
  for (const GuildMemberInfo& member : Get<GuildLocalModel>().GetSelfGuild().Members) order.push_back(member.Name);
  // Members come sorted by trophies, highest first: Bea and Cid with 300 each, then the player,
  // then Lea with 100. The tie is there to show that the sort is stable.
  EXPECT_THAT(order, ElementsAre("Bea", "Cid", player_.State<devserver::Profile>().Name,
                                 "Lea"));  // Equal trophies keep the server's order.
  // One answer feeds several places: the list of members, the player's own record in the cache and
  // the names of seen players, which the chat can then look up without asking.
  EXPECT_EQ(Get<GuildLocalModel>().GetSelfMemberInfo().PlayerTag, player_.Tag());
  EXPECT_EQ(Get<SeenPlayerTxtModel>().GetNameByPTag(FindNamed("Bea")->Tag()), "Bea");

  // The cool-down is 60 seconds. After 59 the repeat is answered without a request; two more make
  // 61, and the next one asks again.
  Wait(59);
  identity.SendWithCooling(tag);
  server_.Settle();
  EXPECT_EQ(CountRequests("GetGuildIdentity"), 1);
  Wait(2);
  identity.SendWithCooling(tag);
  server_.Settle();
  EXPECT_EQ(CountRequests("GetGuildIdentity"), 2);

  // The guild goes: the player has none.
  for (const char* name : {"Bea", "Cid", "player"}) Guild({"kick", "Lea", name});
  Guild({"leave", "Lea"});
  identity.SendSelfWithoutCooling();
  server_.Settle();
  // No guild was found, yet the answer still says that the question was about the own guild. That
  // is how the step knows to clear the player's membership and not just an entry in a list.
  EXPECT_EQ(answer, std::pair(false, true));
  EXPECT_FALSE(Get<GuildLocalModel>().CheckSelfHaveGuild());
  EXPECT_FALSE(Get<GuildLocalModel>().IsGuildExist(tag));
}

TEST_F(GuildServerTest, GuildInfoKeepsTheFileAndEmptiesTheChatOfAnotherGuild) {
  auto& chat = Get<GuildChatMsgParser>();
  chat.RecordSelfGuildMsgFromServer(
      "2025-03-05T04:00:00.0000000+08:00",
      {{.PTag = "x", .Content = "old", .InsertTime = "2025-03-05T04:00:00.0000000+08:00"}});
  // Pretends that the file was written for another guild, and the chat above filled from it.
  // Joining Lea's guild then finds a tag that differs, which is what empties the chat.
  Get<SelfGuildInfoTxtModel>().SetInfo("#OLD", "2025-01-01T00:00:00.0000000+08:00");
  const std::string tag = JoinLeasGuild();
  EXPECT_EQ(Get<SelfGuildInfoTxtModel>().GetTag(), tag);
  EXPECT_TRUE(Get<SelfGuildInfoTxtModel>().CheckGuildInfoExist());
  EXPECT_THAT(Get<GuildChatMsgLocalTxtModel>().GetAllMessages(), IsEmpty());

  Guild({"kick", "Lea", "player"});
  // The kick has happened on the server alone. Asking whether the player is still in the guild
  // clears the cache, and the membership step after it clears the file.
  Get<IsPlayerInGuildQueueCommand>().Send(tag);
  server_.Settle();
  EXPECT_FALSE(Get<GuildLocalModel>().CheckSelfHaveGuild());
  Get<GetPlayerGuildInfoQueueCommand>().Execute();
  server_.Settle();
  EXPECT_FALSE(Get<SelfGuildInfoTxtModel>().CheckGuildInfoExist());
  EXPECT_THAT(Call<GetGuildEventCommand>({.PlayerTag = player_.Tag()}).Events, ElementsAre("2"));
}

// The phone's clock or zone moved under a running game: each cool-down holds as long as it lasts, neither ending early
// nor holding on for as long as the clock was set back.
TEST_F(GuildServerTest, CoolDownsLastTheTimeThatPassesWhateverThePhonesClock) {
  const std::string tag = JoinLeasGuild();
  const std::string lea = FindNamed("Lea")->Tag();
  // Pairs the name under which a request is counted with its cool-down and the call that starts
  // it. The 0 marks a step that asks again as soon as any time has passed.
  const struct {
    const char* Call;
    int Seconds;
    std::function<void()> Run;
  } steps[] = {
      {"GetGuildIdentity", 60, [&] { Get<GetGuildIdentityQueueCommand>().SendWithCooling(tag); }},
      {"GetGuildBulletin", 60, [&] { Get<GetGuildBulletinQueueCommand>().ExecuteWithCooling(); }},
      {"GetAllJoinApplications", 30, [&] { Get<GetAllJoinApplicationsQueueCommand>().Send(tag); }},
      {"GetGuildLoginAwardState", 0, [&] { Get<GetGuildLoginAwardStateQueueCommand>().ExecuteWithCooling(); }},
      {"GetPlayerIdentityInfo", 120, [&] { Get<GetPlayerIdentityInfoQueueCommand>().SendProtocol(lea, {}); }},
  };
  const struct {
    const char* Move;
    TimeSpan Clock;
    TimeSpan Zone;
  } moves[] = {{"an hour behind", TimeSpan::FromHours(-1), {}},
               {"a day ahead", TimeSpan::FromDays(1), {}},
               {"a day behind", TimeSpan::FromDays(-1), {}},
               {"summer time begins", {}, TimeSpan::FromHours(1)}};
  for (const auto& [move, clock, zone] : moves) {
    for (const auto& [call, seconds, run] : steps) {
      SCOPED_TRACE(std::string(call) + ", " + move);
      // Starts a fresh cool-down, and the count is taken after it. When a step's turn comes round
      // again, the other four have let at least 61 + 61 + 31 + 1 = 154 seconds pass, which is more
      // than the longest cool-down of 120. A changed length or a dropped step has to keep that
      // margin.
      run();
      server_.Settle();
      const int asked = CountRequests(call);
      SystemClock::MoveWallClock(clock);
      SystemClock::SetUtcOffset(SystemClock::UtcOffset() + zone);
      if (seconds > 0) {
        // One second before the end nothing may go out, even though the phone's clock or zone has
        // just jumped. The 2 seconds below then lead one past the end: for 60, the repeats run at
        // 59 and at 61.
        Wait(seconds - 1);
        run();
        server_.Settle();
        EXPECT_EQ(CountRequests(call), asked) << "within its cool-down";
      }
      Wait(seconds > 0 ? 2 : 1);
      run();
      server_.Settle();
      EXPECT_EQ(CountRequests(call), asked + 1) << "past its cool-down";
      // Undoes the move, so that the next step starts from the same clock and zone and the moves
      // don't add up.
      SystemClock::MoveWallClock(-clock);
      SystemClock::SetUtcOffset(SystemClock::UtcOffset() - zone);
    }
  }
}

// Applied again (through a link) while the hour runs, a guild keeps the first application's time.
TEST_F(GuildServerTest, AGuildAppliedToAgainKeepsItsFirstApplicationsTime) {
  const GuildApplyJoinTxtModel applied;
  applied.ClearApplyJoinInfos();
  applied.RecordApplyJoinInfo("#A", "2026-06-10T04:00:00.0000000+08:00");
  applied.RecordApplyJoinInfo("#B", "2026-06-10T04:10:00.0000000+08:00");
  // The second record for "#A" is dropped, not merged: its time stays 04:00 and not 04:20, and it
  // keeps its place before "#B".
  applied.RecordApplyJoinInfo("#A", "2026-06-10T04:20:00.0000000+08:00");
  std::vector<std::string> kept;
  for (const ApplyJoinInfo& info : applied.Load()) kept.push_back(info.GuildTag + " " + info.RecordTime);
  EXPECT_THAT(kept, ElementsAre("#A 2026-06-10T04:00:00.0000000+08:00", "#B 2026-06-10T04:10:00.0000000+08:00"));
  applied.RemoveApplyJoinInfo("#A");
  EXPECT_EQ(applied.Load().size(), 1u);
}

TEST_F(GuildServerTest, ApplicationsAndMembershipAnswerRepeatsFromWhatIsHeld) {
  Make("Lea");
  Make("App");
  Guild({"found", "player", "Mine", "invite"});
  Get<GetPlayerGuildInfoQueueCommand>().Execute();
  server_.Settle();
  const std::string tag = Get<GuildLocalModel>().SelfGuildTag();
  Guild({"apply", "App", "Mine"});
  auto& applications = Get<GetAllJoinApplicationsQueueCommand>();
  int ended = 0;
  // Counts ends and not requests. The second send is answered from the list already held, but it
  // must still report its end, or whoever waits for it would wait on: two ends for one request.
  applications.RegisterOnEndOfExecuted([&] { ++ended; });
  applications.Send(tag);
  server_.Settle();
  applications.Send(tag);
  server_.Settle();
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(CountRequests("GetAllJoinApplications"), 1);
  ASSERT_EQ(Get<GuildLocalModel>().ApplicantsList().size(), 1u);
  EXPECT_EQ(Get<GuildLocalModel>().ApplicantsList()[0].Name, "App");
  // One second past the 30 that the applications cool down, so this send asks the server again.
  Wait(31);
  applications.Send(tag);
  server_.Settle();
  EXPECT_EQ(CountRequests("GetAllJoinApplications"), 2);

  auto& membership = Get<GetGuildMembershipQueueCommand>();
  membership.Send(tag);
  server_.Settle();
  membership.Send(tag);
  server_.Settle();
  EXPECT_EQ(CountRequests("GetGuildMembership"), 1);
  EXPECT_EQ(Result(Get<RejectJoinGuildApplicationQueueCommand>(), tag, FindNamed("App")->Tag()), std::pair(true, 0));
  // The first rejection has removed the application, so the repeat finds nothing to reject and
  // fails with -2.
  EXPECT_EQ(Result(Get<RejectJoinGuildApplicationQueueCommand>(), tag, FindNamed("App")->Tag()), std::pair(false, -2));
}

TEST_F(GuildServerTest, ChatTimesIncreaseAndAPollAndASendOfOneTimeAreHeldOnce) {
  JoinLeasGuild();
  Get<GetGuildIdentityQueueCommand>().SendSelfWithoutCooling();
  server_.Settle();
  Guild({"speak", "Lea", "one"});
  Guild({"speak", "Lea", "two"});

  auto& chat = Get<GuildChatMsgParser>();
  ASSERT_TRUE(RunStep<UpdateGuildMessageQueueCommand>());
  const auto& polled = Get<UpdateGuildMessageProtocolModel>();
  ASSERT_FALSE(polled.GetFirstMsgTime().empty());
  std::vector<std::string> contents;
  for (const GuildMessage& message : polled.GetMessages()) contents.push_back(message.Content);
  // The newest message comes first. The notice of the player's joining has the same form as the
  // one in the founding test, "0-" and the member's tag.
  EXPECT_THAT(contents, ElementsAre("two", "one", "0-" + player_.Tag()));  // The player's joining, too.
  // Both texts were spoken without the clock moving in between, yet the later one has the later
  // time. The cache orders and continues the chat by these times, so two messages must not share
  // one.
  EXPECT_LT(DateTimeConverter::ConvertTextToDateTime(polled.GetMessages()[1].InsertTime),
            DateTimeConverter::ConvertTextToDateTime(polled.GetMessages()[0].InsertTime));

  // The send asked with the same time as the poll.
  std::vector<GuildMessage> sent;
  std::string firstTime;
  auto& send = Get<SendGuildMessageQueueCommand>();
  send.RegisterOnReceivedProtocol([&](int, const std::string& first, const std::vector<GuildMessage>& messages) {
    firstTime = first;
    sent = messages;
  });
  send.SendEmoticon(2);  // One the player owns.
  server_.Settle();
  // The send's answer repeats the three messages of the poll and adds the emoticon in front,
  // because it asked from the same starting time.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].Type, 1);
  EXPECT_EQ(sent[0].Content, "2");
  chat.RecordSelfGuildMsgFromServer(polled.GetFirstMsgTime(), polled.GetMessages());
  // Three of the four messages are already held from the poll. They are recognised and skipped, so
  // the update has one message and the total is 4, not 7.
  chat.RecordSelfGuildMsgFromServer(firstTime, sent);
  EXPECT_EQ(chat.GetLastTimeUpdateMessages().size(), 1u);
  EXPECT_EQ(chat.GetCurrentTotalMsg().size(), 4u);  // The joining, the two texts and the emoticon.
  // A new scene reads the chat back from what was saved, with the newest message, the emoticon,
  // still at the front.
  NewScene();
  EXPECT_EQ(Get<GuildChatMsgParser>().GetCurrentTotalMsg().size(), 4u);
  EXPECT_EQ(Get<GuildChatMsgParser>().GetCurrentTotalMsg()[0].Content, "2");
}

TEST_F(GuildServerTest, ChatCacheContinuesReplacesAndTrims) {
  auto& chat = Get<GuildChatMsgParser>();
  const auto at = [](int second) { return Format("2025-03-05T04:00:{0:00}.0000000+08:00", second); };
  // The messages differ in nothing but their times, so what the cache keeps below can depend on
  // the times alone.
  const auto message = [&](int second) { return GuildMessage{.PTag = "p", .Content = "m", .InsertTime = at(second)}; };
  chat.RecordSelfGuildMsgFromServer(at(1), {message(2), message(1)});
  // The answer starts at second 2, the newest time held, so there is no gap and the message is
  // added: 2 + 1 = 3.
  chat.RecordSelfGuildMsgFromServer(at(2), {message(3)});  // From the newest held: continues.
  EXPECT_EQ(chat.GetCurrentTotalMsg().size(), 3u);
  // Second 10 lies past second 3, the newest held, so messages between the two may be missing. The
  // old ones are dropped instead of being shown as if they ran on, which leaves the 2 new ones.
  chat.RecordSelfGuildMsgFromServer(at(10), {message(12), message(11)});  // Later than all held: stale.
  EXPECT_EQ(chat.GetCurrentTotalMsg().size(), 2u);
  EXPECT_EQ(Get<GuildChatMsgLocalTxtModel>().GetAllMessages().size(), 2u);

  auto& file = Get<GuildChatMsgLocalTxtModel>();
  file.ClearAll();
  std::vector<GuildMessage> many;
  // Writes 250 messages, from 249 down to 0, newest first. The file keeps 200, so 249 to 50 stay
  // and the oldest 50 go.
  for (int index = 249; index >= 0; --index) many.push_back({.Content = std::to_string(index)});
  file.AddRecord(many);
  file.WriteDefaultData();
  const auto kept = file.GetAllMessages();
  ASSERT_EQ(kept.size(), 200u);
  EXPECT_EQ(kept.front().Content, "249");
  EXPECT_EQ(kept.back().Content, "50");

  // One unreadable line spoils the whole read: the 200 good messages aren't returned either. Two
  // reads log two errors, so the failure isn't remembered from the first to the second.
  LocalFile("GuildChatMsg.txt").AppendLine("not a message");
  LogCapture errors(LogLevelEnum::Error);
  EXPECT_THAT(file.GetAllMessages(), IsEmpty());
  EXPECT_THAT(file.GetAllMessages(), IsEmpty());
  EXPECT_EQ(errors.Lines().size(), 2u);
}

TEST_F(GuildServerTest, SeenPlayersExpireAfterAWeekAndTheLatestRecordGoesLast) {
  auto& seen = Get<SeenPlayerTxtModel>();
  const DateTime now = player_.Now();
  const auto ago = [&](double days) { return DateTimeConverter::ConvertDateTimeToServerFormat(now.AddDays(-days)); };
  seen.RecordSeenPlayer(
      std::vector<SeenPlayerData>{{"Six", "a", 1, ago(6)}, {"Seven", "b", 1, ago(7)}, {"Kept", "c", 1, ago(0)}});
  // Recording a player is what sorts out the old entries: "b", a full seven days old, goes, while
  // "a" at six days would have stayed and is replaced by the new name under the same tag.
  seen.RecordSeenPlayer({"New", "a", 2, ago(0)});
  EXPECT_FALSE(seen.CheckHasSeenPlayerByTag("b"));
  EXPECT_EQ(seen.GetSeenPlayerByPTag("a").Name, "New");
  EXPECT_TRUE(seen.GetSeenPlayerByPTag("zz").Name.empty());
  // A line that can't be parsed makes the file read as empty, so the player recorded a moment ago
  // is no longer found, and the lookup doesn't throw.
  LocalFile("SeenPlayer.txt").WriteLines({"{broken"});
  LogCapture errors(LogLevelEnum::Error);
  EXPECT_FALSE(seen.CheckHasSeenPlayerByTag("a"));
}

TEST_F(GuildServerTest, UnknownSpeakersAreAskedOnceAndAnAnswerForAReplacedScanIsDropped) {
  devserver::Account& stranger = Make("Stranger");
  Get<GuildLocalModel>().SetPlayerHaveGuild(true);
  Get<GuildLocalModel>().RecordSelfGuildTagFromServer("#A");
  Get<GuildLocalModel>().RecordMembersFromServer("#A", {{.PlayerTag = "member"}}, SystemClock::Monotonic());
  auto& handler = Get<MeetUnknownPlayerNameHandler>();
  int ends = 0;
  handler.RegisterOnIdentifyFlowEnd([&] { ++ends; });
  // A guild member, the player himself and an empty tag need no asking. The flow ends within the
  // call, before any Settle, and no request goes out.
  handler.StartIdentify({"member", player_.Tag(), ""});
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CountRequests("GetPlayerIdentityInfo"), 0);

  handler.StartIdentify({stranger.Tag(), stranger.Tag()});
  // An empty scan ends at once, which is the second end. The answer to the scan it replaced
  // arrives in the Settle below, and must neither count as another end nor record the stranger.
  handler.StartIdentify({});  // Replaces the scan before its answer.
  server_.Settle();
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(Get<SeenPlayerTxtModel>().CheckHasSeenPlayerByTag(stranger.Tag()));
  // Mixes a tag listed twice with one that belongs to no account. The unknown tag must not keep
  // the flow from ending, and the whole scan reports a single end.
  handler.StartIdentify({stranger.Tag(), "nobody", stranger.Tag()});
  server_.Settle();
  EXPECT_EQ(ends, 3);
  EXPECT_EQ(Get<SeenPlayerTxtModel>().GetNameByPTag(stranger.Tag()), "Stranger");
}

// A speaker identified is seen as of the game clock's time, whatever the phone's clock or zone reads: with the phone a
// week behind in a zone of its own, the next record keeps it rather than dropping it as a week old.
TEST_F(GuildServerTest, AnIdentifiedSpeakerIsSeenAsOfTheGameClockWhateverThePhonesClock) {
  devserver::Account& stranger = Make("Stranger");
  SystemClock::MoveWallClock(TimeSpan::FromDays(-7));
  SystemClock::SetUtcOffset(TimeSpan::FromHours(-8));
  Get<MeetUnknownPlayerNameHandler>().StartIdentify({stranger.Tag()});
  server_.Settle();
  auto& seen = Get<SeenPlayerTxtModel>();
  EXPECT_EQ(seen.GetSeenPlayerByPTag(stranger.Tag()).LastLoginTime,
            DateTimeConverter::ConvertDateTimeToServerFormat(Get<GameDateTimeRegulator>().GetAccuracyServerTime()));
  // A record of someone else is enough to drop entries that are a week old. Had the stranger been
  // stamped with the phone's time, he would be gone after it.
  seen.RecordSeenPlayer({"Other", "other", 1, DateTimeConverter::ConvertDateTimeToServerFormat(player_.Now())});
  EXPECT_EQ(seen.GetNameByPTag(stranger.Tag()), "Stranger");
}

TEST_F(GuildServerTest, StandingTowardsAGuildAndAMemberFollowsTheOwnRole) {
  auto& cache = Get<GuildLocalModel>();
  const auto& parser = Get<GuildParser>();
  EXPECT_EQ(parser.GetOpenGuildIdentity({.GuildTag = "#A"}), OpenGuildIdentity::HaveNoGuild);
  cache.SetPlayerHaveGuild(true);
  cache.RecordSelfGuildTagFromServer("#A");
  cache.RecordSelfMemberInfoFromServer({.PlayerTag = player_.Tag(), .Role = GuildMemberRole::RoleElder});
  EXPECT_EQ(parser.GetOpenGuildIdentity({.GuildTag = "#B"}), OpenGuildIdentity::OtherGuildMember);
  EXPECT_EQ(parser.GetOpenGuildIdentity({.GuildTag = "#A"}), OpenGuildIdentity::Elder);
  using enum GuildMemberRole;
  // The viewer is an elder himself, and equal rank gives no power over a member. Where he does
  // rank higher, the answer names the viewer's own role and not the member's.
  EXPECT_EQ(parser.GetOpenMemberMenuIdentity("#A", {.Role = RoleElder}), OpenMemberMenuIdentity::LowerStatus);
  EXPECT_EQ(parser.GetOpenMemberMenuIdentity("#A", {.Role = RoleMember}), OpenMemberMenuIdentity::Elder);
  // The own tag decides before the role does: the record's role is the default RoleMember, which
  // would otherwise give Elder as in the check above.
  EXPECT_EQ(parser.GetOpenMemberMenuIdentity("#A", {.PlayerTag = player_.Tag()}), OpenMemberMenuIdentity::Self);
  // In another guild the role gives nothing, even over a plain member.
  EXPECT_EQ(parser.GetOpenMemberMenuIdentity("#B", {.Role = RoleMember}), OpenMemberMenuIdentity::Other);
  cache.RecordSelfMemberInfoFromServer({.PlayerTag = player_.Tag(), .Role = RoleLeader});
  EXPECT_EQ(parser.GetOpenMemberMenuIdentity("#A", {.Role = RoleCoLeader}), OpenMemberMenuIdentity::Leader);
}

TEST_F(GuildServerTest, LoginAwardsArePaidOnceADay) {
  Make("Lea");
  Guild({"found", "Lea", "Alpha"});
  Guild({"join", "player", "Alpha"});
  auto& state = Get<GetGuildLoginAwardStateQueueCommand>();
  state.Execute();
  server_.Settle();
  EXPECT_EQ(Get<GetGuildLoginAwardStateProtocolModel>().GetDailyAwardState(), ClaimLoginAwardState::CanClaim);
  int result = 99;
  auto& claim = Get<ClaimGuildDailyLoginAwardQueueCommand>();
  claim.RegisterOnReciveProtocol([&](int code, const std::vector<PurchasePackDefine>&) { result = code; });
  const int credits = player_.State<devserver::Wallet>().Balance(CurrencyType::Credit);
  claim.Execute();
  server_.Settle();
  EXPECT_EQ(result, 0);
  claim.Execute();
  server_.Settle();
  EXPECT_NE(result, 0);
  // Of the two claims one has paid: the balance is 100 higher, not 200.
  EXPECT_EQ(player_.State<devserver::Wallet>().Balance(CurrencyType::Credit), credits + 100);
  state.ExecuteWithCooling();  // The clock hasn't moved: what is held.
  server_.Settle();
  EXPECT_EQ(CountRequests("GetGuildLoginAwardState"), 1);
  // Once a second has passed the state is asked for again. Until then it is the one from before
  // the claim, so a reader of the model wouldn't yet see that the award is taken.
  Wait(1);
  state.ExecuteWithCooling();
  server_.Settle();
  EXPECT_EQ(Get<GetGuildLoginAwardStateProtocolModel>().GetDailyAwardState(), ClaimLoginAwardState::AlreadyClaim);
  EXPECT_EQ(Get<GetGuildLoginAwardStateProtocolModel>().GetClaimedConsecutiveDay(), ClaimLoginAwardState::CanNotClaim);
}

}  // namespace
}  // namespace zandrel

namespace zandrel {
namespace {

// Of the eight texts four are read. "10-abc" is too short and "10-abc-x-1" and "x" don't hold the
// numbers needed, which makes the three warnings; "7" is a number without a known event and is
// skipped silently. "2-x" counts, as that event needs nothing after its kind.
TEST(GuildEventsTest, EventsTooShortOrNotNumbersAreSkippedWithAWarning) {
  using enum GuildEventReading::Kind;
  LogCapture warnings(LogLevelEnum::Warn);
  const std::vector<GuildEventReading> readings =
      ReadGuildEvents({"0", "2-x", "10-abc-3-1", "10-abc", "10-abc-x-1", "x", "7", "10-t-0-2"});
  ASSERT_EQ(readings.size(), 4u);
  EXPECT_EQ(readings[0].Event, ApproveJoin);
  EXPECT_EQ(readings[1].Event, KickOut);
  EXPECT_EQ(readings[2].PlayerTag, "abc");
  // The roles in an event run from 3, a member, to 1, a co-leader; the last text adds 2 for an
  // elder. They must agree with what the server writes when it changes a role.
  EXPECT_EQ(readings[2].OldRole, GuildMemberRole::RoleMember);
  EXPECT_EQ(readings[2].NewRole, GuildMemberRole::RoleCoLeader);
  EXPECT_EQ(readings[3].NewRole, GuildMemberRole::RoleElder);
  EXPECT_EQ(warnings.Lines().size(), 3u);  // Two short or not numbers, and one that is no number at all.
}

TEST(GuildRolesTest, TheLeaderGivesAnyOtherRoleACoLeaderOnlyElderAndMember) {
  using enum GuildMemberRole;
  using enum OpenMemberMenuIdentity;
  // The expected roles stand in the order in which they are offered, from the highest down, and
  // the member's present role is left out. An empty list means that the viewer may not change the
  // role at all.
  const struct {
    OpenMemberMenuIdentity Viewer;
    GuildMemberRole Member;
    std::vector<GuildMemberRole> Roles;
  } cases[] = {
      {Leader, RoleCoLeader, {RoleLeader, RoleElder, RoleMember}},
      {Leader, RoleMember, {RoleLeader, RoleCoLeader, RoleElder}},
      {CoLeader, RoleElder, {RoleMember}},
      {CoLeader, RoleMember, {RoleElder}},
      {Elder, RoleMember, {}},
      {LowerStatus, RoleMember, {}},
      {Self, RoleMember, {}},
  };
  for (const auto& expected : cases) {
    // Prints the viewer as a number on failure, since the cases are otherwise hard to tell apart
    // in the output.
    EXPECT_EQ(RolesToGive(expected.Viewer, expected.Member), expected.Roles) << static_cast<int>(expected.Viewer);
  }
}

}  // namespace
}  // namespace zandrel
