// The invitations' rewards: the state of each, and when the friend button shows its red dot.
#include <gmock/gmock.h>

#include "social/friends/invite_player_views.h"
#include "social/model/invite_player_steps.h"
#include "social/model/invite_players.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

using enum ClaimAwardState;

// Checks which invitation rewards can be claimed and whether that lights the red dot. The first
// tests call the state functions and the local model directly, with no server; the last one runs a
// lobby whose request is refused. Count rewards and arena tiers are both claimed in order, so a
// reward can be earned and still have to wait for the one before it.
TEST(InviteRewardStatesTest, CountRewardsFollowTheInvitedAndTheClaimed) {
  std::vector<ClaimAwardState> states;
  // With two invited and one claimed, index 0 is below the claimed count, index 1 is the next to
  // claim, and 2 to 4 are not earned yet.
  for (int index = 0; index < 5; ++index) states.push_back(CountAwardState(index, 2, 1));
  EXPECT_THAT(states, testing::ElementsAre(Claimed, EnableClaim, Locked, Locked, Locked));
  EXPECT_EQ(CountAwardState(3, 7, 5), Claimed);
  // Seven invited have earned index 4, but only three are claimed, so index 3 comes first and this
  // one is merely Unlocked.
  EXPECT_EQ(CountAwardState(4, 7, 3), Unlocked);
}

TEST(InviteRewardStatesTest, ArenaTiersOpenInOrder) {
  // The last case shows that a claimed tier reads Claimed even when it isn't active and the tiers
  // before it are unclaimed.
  const struct {
    InvitePlayerDefine Invited;
    std::array<ClaimAwardState, 3> Tiers;
  } cases[] = {
      {{}, {Locked, Locked, Locked}},
      {{.Claim1Active = true, .Claim2Active = true}, {EnableClaim, Unlocked, Locked}},
      {{.Claim1Active = true, .Claim2Active = true, .Claimed1 = true}, {Claimed, EnableClaim, Locked}},
      {{.Claim1Active = true, .Claim2Active = true, .Claim3Active = true, .Claimed1 = true, .Claimed2 = true},
       {Claimed, Claimed, EnableClaim}},
      {{.Claimed3 = true}, {Locked, Locked, Claimed}},
  };
  for (const auto& expected : cases) {
    for (int tier = 0; tier < 3; ++tier)
      EXPECT_EQ(ArenaTierState(expected.Invited, tier), expected.Tiers[tier]) << tier;
  }
  std::vector<std::string> fatal;
  const LogListener listener([&](LogLevelEnum level, std::string_view line) {
    if (level == LogLevelEnum::Fatal) fatal.emplace_back(line);
  });
  // Tiers run from 0 to 2. A tier of 3 is answered with Locked and exactly one Fatal line.
  EXPECT_EQ(ArenaTierState({.Claim1Active = true}, 3), Locked);
  EXPECT_EQ(fatal.size(), 1u);
}

TEST(InviteRewardStatesTest, TheRedDotWaitsForAnythingClaimable) {
  InvitePlayerInfoLocalModel model;
  EXPECT_TRUE(model.HasCanClaimInvitePlayerReward());  // An empty answer: the daily reward.
  model.SetStandBy();
  EXPECT_FALSE(model.HasCanClaimInvitePlayerReward());
  // Seven are invited and five count rewards claimed, yet the two beyond the fifth light nothing.
  model.SetPackage({.InvitedCount = 7,
                    .ClaimIndex = 5,
                    .DailyClaim = true,
                    .InvitePlayerDefines = {{.FriendCode = "A", .Claim2Active = true}}});
  EXPECT_TRUE(model.HasCanClaimInvitePlayerReward());  // Only the arena tiers are left.
  // The tier counts from zero, so 1 claims the one that Claim2Active opened.
  model.ClaimArenaAwardWithProtocol("A", 1);
  EXPECT_FALSE(model.HasCanClaimInvitePlayerReward());
  model.ClaimArenaAwardWithProtocol("A", 7);  // No such tier: nothing changes.
  EXPECT_FALSE(model.HasCanClaimInvitePlayerReward());
}

class InvitePlayersTest : public LobbyTest {};

TEST_F(InvitePlayersTest, ARefusedAnswerLeavesTheStandBy) {
  Play("server refuse GetInvitePlayerInfo 3");
  Get<GetInvitePlayerInfoQueueCommand>().Execute();
  // Gives the refusal time to arrive. The model then still counts the daily reward as claimed, so
  // no red dot promises a reward that the server hasn't confirmed.
  Play("wait 1");
  const GetInvitePlayerInfoResultPackage& info = Get<InvitePlayerInfoLocalModel>().GetPackage();
  EXPECT_TRUE(info.DailyClaim);
  EXPECT_FALSE(info.AlreadyEnterCode);
  EXPECT_FALSE(Get<InvitePlayerInfoLocalModel>().HasCanClaimInvitePlayerReward());
}

}  // namespace
}  // namespace zandrel
