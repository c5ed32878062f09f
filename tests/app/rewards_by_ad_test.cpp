// Every reward paid by an ad, from its own button: an ad that the player closed before its end grants nothing and says
// so; one played to its end grants the reward, and so does one that failed to play, as each feature pays for it.
#include <ostream>
#include <string>
#include <tuple>

#include "app/platform/ads_facade.h"
#include "driver/journeys.h"
#include "tests/app/main_scene_test.h"

namespace zandrel {
namespace {

struct RewardByAd {
  const char* Name;
  // The server's steps that make the reward available, before the game starts again.
  std::string Prepare;
  // From the lobby to the screen whose button plays the ad.
  std::string Reach;
  // Plays the ad from that screen.
  std::string Watch;
  // The call that grants the reward, and how often it was made on the way.
  std::string Grant;
  int GrantsBefore;
  std::string NotWatchedKey;
};

const RewardByAd kRewards[] = {
    {"QuestSwap", "", "tap quest_button\nwait quests\ntap quest_row[2]/refresh\ntap free_refresh/confirm\nwait 1",
     "tap quest_row[2]/refresh\nwait refresh_dialog/watchAd\ntap refresh_dialog/watchAd", "ReplaceQuest", 1,
     "MissionAdNotWatched"},
    {"DailySpecialsRoll", "", "tap @LobbyMenuStore\nwait season_pass\nreveal daily_specials/refresh",
     "tap daily_specials/refresh\nwait refresh_dialog/watchAd\ntap refresh_dialog/watchAd", "RefreshDailyStore", 0,
     "DailyStoreAdNotWatched"},
    {"EvolutionStoreRefresh", "server trophies 400",
     "tap @LobbyMenuStore\n"
     "wait evolve_store_unlock/confirm\ntap evolve_store_unlock/confirm\nreveal evolve_store_entry\n"
     "tap evolve_store_entry\nwait evolve_store",
     "tap evolve_store/refresh\nwait refresh_dialog/watchAd\ntap refresh_dialog/watchAd", "ManualRefreshEvolveStore", 0,
     "EvolveStoreAdNotWatched"},
    {"ChestInItsLastHour", "server chest Silver",
     "tap chest_slot[0]\ntap chest_info/start\n"
     "wait 1\nserver clock 170m",
     "tap chest_slot[0]\nwait chest_info/watch_ad\ntap chest_info/watch_ad", "ClaimChestWithAd", 0,
     "ChestAdNotWatched"},
};

void PrintTo(const RewardByAd& reward, std::ostream* out) { *out << reward.Name; }

// The reward, and how its ad ends once a first one was closed early: the sandbox sheet's "succeed" or "fail".
using RewardAndEnd = std::tuple<RewardByAd, std::string>;

class RewardsByAdTest : public MainSceneTest, public ::testing::WithParamInterface<RewardAndEnd> {
 protected:
  void SetUp() override {
    LogIn();
    if (!Reward().Prepare.empty()) Play(Reward().Prepare + "\nrestart");
    driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  }

  static const RewardByAd& Reward() { return std::get<0>(GetParam()); }
  // The ad button cools down for a minute after each ad.
  void CoolDown() { Play("server clock 2m\nwait 1.1"); }
  void ExpectGrants(int count) { Play("wait 1\nserver expect " + Reward().Grant + " " + std::to_string(count)); }
};

TEST_P(RewardsByAdTest, AnAdClosedEarlyGrantsNothingAndOneThatEndsOrFailsGrantsOnce) {
  const RewardByAd& reward = Reward();
  Play(reward.Reach);
  Play(reward.Watch + "\ntap sandbox_sheet/cancel\nwait @" + reward.NotWatchedKey + "\nexpect simple_dialog/content @" +
       reward.NotWatchedKey + "\ntap @ButtonConfirm\nwait no simple_dialog");
  ExpectGrants(reward.GrantsBefore);
  CoolDown();
  Play(reward.Watch + "\ntap sandbox_sheet/" + std::get<1>(GetParam()));
  ExpectGrants(reward.GrantsBefore + 1);
  Play("expect no @" + reward.NotWatchedKey);
  // The ad's callbacks are spent: another ad, of no feature, grants nothing more.
  CoolDown();
  Get<CompositeAdsPlayer>().PlayAds(false);
  Play("tap sandbox_sheet/succeed");
  ExpectGrants(reward.GrantsBefore + 1);
}

// A swap by ad that the server turns down after a whole ad says that the quest stays and may be swapped later.
TEST_F(MainSceneTest, ASwapByAdThatTheServerTurnsDownSaysTheQuestWasNotSwapped) {
  LogIn();
  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  Play(std::string(kRewards[0].Reach) + "\nserver refuse ReplaceQuest\n" + kRewards[0].Watch +
       "\ntap sandbox_sheet/succeed\nwait simple_dialog\n"
       "expect simple_dialog/content \"The quest was not swapped. You can try again later.\"");
}

INSTANTIATE_TEST_SUITE_P(, RewardsByAdTest,
                         ::testing::Combine(::testing::ValuesIn(kRewards), ::testing::Values("succeed", "fail")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).Name) + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace zandrel
