#include "modes/arena/model/trophy_road.h"

#include "app/model/analytics.h"
#include "app/model/game_clock.h"
#include "app/model/season_info.h"
#include "devserver/core/realm.h"
#include "driver/screen.h"
#include "engine/widgets/image.h"
#include "modes/arena/arena_facade.h"
#include "modes/arena/arena_level_up_facade.h"
#include "modes/season/start_new_season_facade.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

// The shipped road starts with rewards at 25, 50, 75 and 130 trophies, and rank 2 at 100.
class TrophyRoad : public LobbyTest {
 protected:
  static void Stand(int rank, int trophies, int highest) {
    Get<GetArenaRankProtocolModel>().SetPackage(GetArenaRankResultPackage{"", rank, trophies, highest});
  }
};

TEST_F(TrophyRoad, RewardsUnlockByTheHighestTrophiesAndAreClaimedInOrder) {
  using enum ArenaRewardClaimState;
  const auto& rewards = Get<ArenaRewardParser>();
  Stand(1, 0, 75);
  Get<GetArenaAwardInfoProtocolModel>().SetClaimIndex(1);
  for (const auto& [order, state] : {std::pair{1, Claimed}, {2, CanClaim}, {3, UnLocked}, {4, Locked}}) {
    EXPECT_EQ(rewards.GetClaimState(rewards.GetRewardDefineByClaimIndex(order)), state) << order;
  }
  EXPECT_EQ(rewards.GetScrollTargetTrophies(), 50);
  Get<GetArenaAwardInfoProtocolModel>().SetClaimIndex(3);
  EXPECT_EQ(rewards.GetScrollTargetTrophies(), 75);
}

// A claimed choice of two heroes was one reward taken, not both heroes: it bears one check, as a single award does.
TEST_F(TrophyRoad, AClaimedRewardBearsOneCheckHoweverManyAwardsItOffers) {
  Play("server trophies 75\nserver trophy-road-claimed 3");
  Restart();
  Play("tap arena\nwait trophy_road\nwait 1");
  int claimedChoices = 0;
  for (const Object* reward : FindWidgets("road_reward/reward", Sight::AlsoScrolledAway)) {
    int checks = 0;
    for (const Image* image : reward->GetAllInChildren<Image>()) {
      checks += image->GetObject().IsActiveInHierarchy() && image->GetSprite().Key().starts_with("ui/check");
    }
    // The "/" between two awards shows that they are a choice.
    const bool isChoice = reward->Find("or")->IsActiveInHierarchy();
    EXPECT_LE(checks, 1) << reward->Path() << (isChoice ? ", a choice" : "");
    claimedChoices += checks > 0 && isChoice;
  }
  EXPECT_EQ(claimedChoices, 1);
}

// A claim whose answer was lost while the server paid: once the player has confirmed the connection panel, the road
// shows the reward claimed, as the server holds it, rather than offering its claim again to be refused. Nothing is sent
// again.
TEST_F(TrophyRoad, AClaimWhoseAnswerWasLostShowsTheRewardClaimed) {
  Play("server trophies 140");
  Restart();
  Play(
      "tap arena\nwait reward/claimable\nexpect no road_reward[-1]/claimed\nallow \"ClaimArenaAward\"\n"
      "server delay Player/ClaimArenaAward 16");
  const auto calls = CallsDuring(
      [&] { Play("tap reward/claimable\nwait network_panel/confirm 30\nwait 2\ntap network_panel/confirm\nwait 3"); });
  EXPECT_EQ(std::ranges::count(calls, "Player/ClaimArenaAward"), 1);
  Play("expect road_reward[-1]/claimed");
}

TEST_F(TrophyRoad, TheButtonFillsFromOneMilestoneToTheNext) {
  for (const auto& [trophies, fill] :
       {std::pair{0, 0.f}, {10, 0.4f}, {25, 1.f}, {30, 0.2f}, {90, 0.6f}, {100, 1.f}, {115, 0.5f}, {99999, 1.f}}) {
    EXPECT_FLOAT_EQ(Get<ArenaTrophyProgressParser>().GetButtonProgress(trophies), fill) << trophies;
  }
}

TEST_F(TrophyRoad, AWinIsCountedInAndARiseCelebratedButALossEndsAtOnce) {
  int ends = 0;
  const auto countEnd = [&] { ++ends; };
  Stand(2, 110, 110);
  Get<ArenaFacade>().RefreshEnterArenaButtonWithFlyAnim(countEnd);
  Play("expect arena/trophies \"0\"\nwait arena/\"110\"\nwait 0.5");
  Get<ArenaLevelUpFlowFacade>().StartLevelUpFlow(1, true, countEnd);
  Play("wait rank_up/booster\nwait 1\nshot rank-up");
  EXPECT_EQ(ends, 1);
  Play("tap rank_up/confirm");

  Stand(1, 90, 110);
  Get<ArenaFacade>().RefreshEnterArenaButtonWithFlyAnim(countEnd);
  Get<ArenaLevelUpFlowFacade>().StartLevelUpFlow(2, false, countEnd);
  EXPECT_EQ(ends, 4);
  EXPECT_EQ(DeviceServiceRecord::Current().AnalyticsEvents.back().Name, "Arena_LevelDown");
}

TEST_F(TrophyRoad, SeasonRemindersArePlannedOnlyIfHalfAnHourAway) {
  for (const auto& [secondsLeft, reminders] : {std::pair{1790, 0}, {1810, 1}, {88190, 1}, {88210, 2}}) {
    const DateTime end = Get<GameDateTimeRegulator>().GetAccuracyServerTime().AddSeconds(secondsLeft);
    Get<GetSeasonInfoProtocolModel>().SetPackage({.EndTime = devserver::TimeText(end)});
    Get<ApplicationAlertPresenter>().CancelAllAlert();
    Get<StartNewSeasonFacade>().StartOnPauseProcess();
    EXPECT_EQ(Count(DeviceServiceRecord::Current().Notifications), reminders) << secondsLeft;
  }
}

}  // namespace
}  // namespace zandrel
