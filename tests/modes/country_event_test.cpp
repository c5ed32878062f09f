/*
 * Checks the country event from both ends: what the local server answers as a season passes, and
 * what the client's steps, models and scheduler make of it. The server tests share a fixture that
 * ties the client's regulator to the player's clock, then move time to a season's dates and look
 * at the answers there. Request counts tell a fresh answer from one that was kept. The last tests
 * use no fixture and feed values straight into the battle scoring, the progress bar and the record
 * of seen seasons.
 */
#include <gmock/gmock.h>

#include <limits>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "devserver/app/wallet.h"
#include "devserver/modes/country_event.h"
#include "framework/files/txt_model.h"
#include "modes/country/model/country_event_steps.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using testing::ElementsAre;

// The season isn't stored here: Season() works it out anew from the player's clock, so a test that
// moves time must keep a copy if it still needs the old dates.
class CountrySeasons : public ServerTest {
 protected:
  CountrySeasons() { Sync(); }

  // Tests that call NewScene() repeat this before they run a step, so that the regulator again
  // agrees with the player's clock about what has expired.
  void Sync() {
    kernel_->BindEach<GameDateTimeRegulator>();
    kernel_->Get<GameDateTimeRegulator>().Sync(player_.Now());
  }
  devserver::CountrySeason Season() const { return devserver::CountrySeasonAt(player_.Now()); }
  void WaitUntil(DateTime time) { Wait((time - player_.Now()).TotalSeconds()); }
  // On the account that called last.
  void Script(const devserver::Words& words) {
    // This call makes the fixture's account the last caller, which is the one the script then acts
    // on.
    Call<GetCountryEventStateCommand>();
    server_.RunScriptCommand("country", words);
  }
  int Select(CountryEventCountryID country) { return Call<SelectCountryCommand>({.CountryID = country}).Result; }
};

TEST_F(CountrySeasons, FollowTheClockFromTheFreeChoiceToThePendingReward) {
  const devserver::CountrySeason season = Season();
  const GetCountryEventDefineResultPackage define = Call<GetCountryEventDefineCommand>();
  EXPECT_EQ(define.SeasonID, season.Id);
  EXPECT_EQ(DateTimeConverter::ConvertTextToDateTime(define.EndTime), season.End);
  EXPECT_EQ(define.EventEndCalculateResultSeconds, (season.CalculateResultEnd - season.End).TotalSeconds());
  EXPECT_FALSE(Call<GetCountryEventStateCommand>().SelectedCountry);

  EXPECT_EQ(Select(static_cast<CountryEventCountryID>(7)), 4);  // No such country.
  WaitUntil(season.ForcedAssignment);
  EXPECT_EQ(Select(CountryEventCountryID::Odin), 2);  // Exactly at the deadline the free choice is over.
  const int diamonds = player_.State<devserver::Wallet>().Balance(CurrencyType::Diamond);
  const SelectCountryResultPackage random = Call<SelectCountryCommand>({.CountryID = CountryEventCountryID::Random});
  ASSERT_EQ(random.Result, 0);
  EXPECT_NE(random.CountryID, CountryEventCountryID::Random);
  EXPECT_EQ(player_.State<devserver::Wallet>().Balance(CurrencyType::Diamond), diamonds + 50);
  EXPECT_EQ(Select(CountryEventCountryID::Random), 3);  // Once a season.
  EXPECT_TRUE(devserver::IsInCountryEvent(player_));

  Script({"score", "6500"});
  const GetCountryEventRankingResultResultPackage ranking = Call<GetCountryEventRankingResultCommand>();
  EXPECT_GT(ranking.NationalRank, 0);
  EXPECT_GT(ranking.DomesticRank, 0);
  EXPECT_EQ(ranking.Score, 6500u);
  for (const CountryEventPlayerRankInfo& row : ranking.DomesticTopPlayers) EXPECT_EQ(row.CountryID, random.CountryID);
  EXPECT_EQ(ranking.CountryPoints.size(), 4u);

  // Calculating: nothing waits yet. Final: the season's reward waits, and is paid once.
  WaitUntil(season.End);
  EXPECT_EQ(Call<HasCountryEventPendingRewardCommand>().Result, 1);
  WaitUntil(season.CalculateResultEnd);
  const HasCountryEventPendingRewardResultPackage pending = Call<HasCountryEventPendingRewardCommand>();
  ASSERT_EQ(pending.Result, 0);
  EXPECT_EQ(pending.Score, 6500u);
  EXPECT_EQ(pending.AccumulationRewards.size(), 4u);  // 500, 1,500, 3,000 and 6,000 reached.
  // Ranks 1 to 50 bring one domestic reward. The expected count follows the rank in the answer: 50
  // gives one, 51 none.
  EXPECT_EQ(pending.DomesticRankRewards.size(), pending.DomesticRank <= 50 ? 1u : 0u);
  EXPECT_EQ(Call<GetPlayerLastSeasonRankingResultCommand>().NationalRank, pending.NationalRank);
  // Once the results are final the server already serves the next season, in which this player has
  // no country yet, while the pending reward still belongs to the old one.
  EXPECT_EQ(Call<GetCountryEventDefineCommand>().SeasonID, season.Id + 1);
  EXPECT_FALSE(Call<GetCountryEventStateCommand>().SelectedCountry);

  const ClaimCountryEventPendingRewardResultPackage claim = Call<ClaimCountryEventPendingRewardCommand>();
  EXPECT_EQ(claim.Result, 0);
  EXPECT_FALSE(claim.Awards.empty());
  EXPECT_EQ(Call<ClaimCountryEventPendingRewardCommand>().Result, 1);
  EXPECT_EQ(Call<HasCountryEventPendingRewardCommand>().Result, 1);
}

// Rewards left unclaimed add up over seasons. A score of 600 passes the 500 mark and gives one;
// 1,600 in the next season passes 500 and 1,500 and gives two more, hence three at the end.
TEST_F(CountrySeasons, KeepAnUnclaimedRewardWhenTheNextSeasonSettles) {
  Script({"join", "Zeus"});
  Script({"score", "600"});
  WaitUntil(Season().CalculateResultEnd);
  ASSERT_EQ(Call<HasCountryEventPendingRewardCommand>().AccumulationRewards.size(), 1u);
  Script({"join", "East"});
  Script({"score", "1600"});
  // Season() is asked again because the clock is now in the following season; the first season's
  // end would mean no wait at all.
  WaitUntil(Season().CalculateResultEnd);
  EXPECT_EQ(Call<HasCountryEventPendingRewardCommand>().AccumulationRewards.size(), 3u);
}

// The largest unsigned value shows up a narrowing on the way: a signed 64-bit field would turn it
// into -1, and a double would round it up to 2^64.
TEST_F(CountrySeasons, CarryScoresOfSixtyFourBitsThroughAnswersAndTheCache) {
  constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
  Script({"join", "Arthur"});
  Script({"score", std::to_string(kMost)});
  EXPECT_EQ(Call<GetCountryEventStateCommand>().Score, kMost);
  ASSERT_TRUE(RunStep<DefineStep<GetCountryEventRankingResultQueueCommand>>());
  EXPECT_EQ(kernel_->Get<GetCountryEventRankingResultProtocolModel>().GetSelfScore(), kMost);
  // The new scene's model has to be filled again. The request count stays at 1 below, so the
  // scores must have come from the file.
  NewScene();
  Sync();
  ASSERT_TRUE(RunStep<DefineStep<GetCountryEventRankingResultQueueCommand>>());  // From the file.
  EXPECT_EQ(CountRequests("GetCountryEventRankingResult"), 1);
  EXPECT_EQ(kernel_->Get<GetCountryEventRankingResultProtocolModel>().GetSelfScore(), kMost);
  EXPECT_EQ(kernel_->Get<GetCountryEventRankingResultProtocolModel>().GetNationalTopPlayer(0).Score, kMost);
}

TEST_F(CountrySeasons, AskForTheDefineOnlyOnceItsResultsAreFinal) {
  const auto refresh = [this] { return RunStep<DefineStep<GetCountryEventDefineQueueCommand>>(); };
  ASSERT_TRUE(refresh());
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetCountryEventDefine"), 1);
  const auto& define = kernel_->Get<GetCountryEventDefineProtocolModel>();
  std::vector<int> levels;
  for (const auto& level : define.GetPackage().AccumulationRewards) levels.push_back(level.Lv);
  EXPECT_THAT(levels, ElementsAre(1, 2, 3, 4, 5));
  WaitUntil(Season().CalculateResultEnd.AddSeconds(-1));
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetCountryEventDefine"), 1);
  Wait(1);  // Exactly at the results' end it has expired.
  // Copied before the refresh, because define refers to the live model and would show the new
  // season's number afterwards.
  const int64_t old = define.GetSeasonID();
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetCountryEventDefine"), 2);
  EXPECT_EQ(define.GetSeasonID(), old + 1);
}

TEST_F(CountrySeasons, AskForTheRankingsOncePerCoolingTime) {
  ASSERT_TRUE(RunStep<DefineStep<GetCountryEventDefineQueueCommand>>());
  const auto refresh = [this] { return RunStep<DefineStep<GetCountryEventRankingResultQueueCommand>>(); };
  ASSERT_TRUE(refresh());
  // The cooling time includes its last second: after 90 s the kept rankings still serve, and at 91
  // s a new request goes out.
  Wait(90);
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetCountryEventRankingResult"), 1);
  Wait(1);
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetCountryEventRankingResult"), 2);
  kernel_->Get<GetCountryEventRankingResultQueueCommand>().ForceUpdate();
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetCountryEventRankingResult"), 3);
}

// The scheduler's turning points, each found by the first check at or after its time.
TEST_F(CountrySeasons, KeepALastSeasonRefusalUntilTheResultsAreFinal) {
  ASSERT_TRUE(RunStep<DefineStep<GetCountryEventDefineQueueCommand>>());
  const auto refresh = [this] { return RunStep<DefineStep<GetPlayerLastSeasonRankingResultQueueCommand>>(); };
  // The define's model also holds the player's last-season answer. The define is therefore fetched
  // before that answer, here and again after the new scene.
  const auto& define = kernel_->Get<GetCountryEventDefineProtocolModel>();
  ASSERT_TRUE(refresh());
  EXPECT_NE(define.GetSelfLastSeasonRankingResult().Result, 0);  // This account had no part in it.
  ASSERT_TRUE(refresh());
  NewScene();
  Sync();
  ASSERT_TRUE(RunStep<DefineStep<GetCountryEventDefineQueueCommand>>());
  ASSERT_TRUE(refresh());  // From the file, refusal and all.
  EXPECT_EQ(CountRequests("GetPlayerLastSeasonRankingResult"), 1);
  EXPECT_NE(kernel_->Get<GetCountryEventDefineProtocolModel>().GetSelfLastSeasonRankingResult().Result, 0);
  WaitUntil(Season().CalculateResultEnd);
  ASSERT_TRUE(refresh());
  EXPECT_EQ(CountRequests("GetPlayerLastSeasonRankingResult"), 2);
}

TEST_F(CountrySeasons, SchedulerReportsEachTurningPointOnce) {
  auto& model = kernel_->Get<GetCountryEventDefineProtocolModel>();
  auto& scheduler = kernel_->Get<CountryEventScheduler>();
  std::vector<std::string> heard;
  scheduler.RegisterOnSeasonStart([&] { heard.push_back("start"); });
  scheduler.RegisterOnSeasonEnd([&] { heard.push_back("end"); });
  scheduler.RegisterOnCalculateResultEnd([&] { heard.push_back("final"); });
  DateTime now;
  const auto define = [&](int startIn, int endIn, int calculating) {
    now = kernel_->Get<GameDateTimeRegulator>().GetAccuracyServerTime();
    model.SetPackage({.StartTime = devserver::TimeText(now.AddSeconds(startIn)),
                      .ForcedAssignmentTime = devserver::TimeText(now.AddSeconds(startIn + 10)),
                      .EndTime = devserver::TimeText(now.AddSeconds(endIn)),
                      .EventEndCalculateResultSeconds = calculating});
  };
  // Moves the clock and the scheduler together in steps of a tenth of a second. A limit such as
  // 1.05 lies between two steps, so rounding in the float sum can't change the count: 11 steps,
  // 1.1 s.
  const auto run = [&](float seconds) {
    for (float passed = 0; passed < seconds; passed += 0.1f) {
      SystemClock::Advance(TimeSpan::FromMilliseconds(100));
      scheduler.OnUpdate(0.1f);
    }
  };
  define(1, 100, 60);
  scheduler.Start(true);
  EXPECT_TRUE(heard.empty());
  run(1.05f);
  EXPECT_THAT(heard, ElementsAre("start"));
  run(10);
  EXPECT_THAT(heard, ElementsAre("start"));  // It waits to be started again.

  heard.clear();
  define(-100, 0, 0);  // End and results final at once: only the later.
  scheduler.Start(false);
  EXPECT_THAT(heard, ElementsAre("final"));

  heard.clear();
  // The end is due 3 s from here and the results 60 s after that, at 63 s. Started with false, the
  // scheduler looks at 5 s, so the end is heard about 2 s late.
  define(-100, 3, 60);
  scheduler.Start(false);
  run(4.9f);
  EXPECT_TRUE(heard.empty());  // Closed, it looks every 5 s.
  run(0.2f);
  EXPECT_THAT(heard, ElementsAre("end"));

  heard.clear();
  scheduler.Start(true);  // Started after the end: never the end again, but the results.
  // About 5 s have gone already, so these 45 s reach 50 and the next 15 reach 65, past the
  // results' time at 63 s.
  run(45);
  EXPECT_TRUE(heard.empty());
  run(15);
  EXPECT_THAT(heard, ElementsAre("final"));
  // The latest define() put the start at -100 s and the end of the free choice 10 s later, at -90
  // s.
  EXPECT_TRUE(model.CanSelectCountry(now.AddSeconds(-91)));
  EXPECT_FALSE(model.CanSelectCountry(now.AddSeconds(-90)));  // Exactly at the deadline the choice is over.
}

TEST(CountryBattleScores, FollowTheSeasonsCriterion) {
  const devserver::CountryBattleMeasures won{.Won = true,
                                             .Rounds = 2,
                                             .MaxRound = 5,
                                             .HeroDamage = 900,
                                             .HighestHeroDamage = 400,
                                             .DamageDealt = 1200,
                                             .Shield = 150,
                                             .Skills = 3,
                                             .HP = 30,
                                             .MaxHP = 40};
  devserver::CountryBattleMeasures lost = won;
  lost.Won = false;
  struct Case {
    CountryEventRankType Type;
    uint64_t Won;
    uint64_t Lost;
  };
  // Damage and shield count as they are, win or lose. Three skills make 300. A win in round 2 of 5
  // scores 400, which agrees with 100 for each round left including the present one: 5 - 2 + 1 =
  // 4. HPRate counts in thousandths, 30 / 40 giving 750. A loss brings 0 for BattleWin, SpeedWin
  // and HPRate, but still 100 in the last two rows.
  for (const Case& c : std::vector<Case>{{CountryEventRankType::TotalATK, 900, 900},
                                         {CountryEventRankType::TotalDamage, 1200, 1200},
                                         {CountryEventRankType::TotalShield, 150, 150},
                                         {CountryEventRankType::SkillCount, 300, 300},
                                         {CountryEventRankType::BattleWin, 300, 0},
                                         {CountryEventRankType::HighestATK, 400, 400},
                                         {CountryEventRankType::SpeedWin, 400, 0},
                                         {CountryEventRankType::HPRate, 750, 0},
                                         {CountryEventRankType::AllWinCount, 300, 100},
                                         {CountryEventRankType::PokerClass, 300, 100}}) {
    EXPECT_EQ(devserver::CountryBattleScore(static_cast<int>(c.Type), won), c.Won) << EnumName(c.Type);
    EXPECT_EQ(devserver::CountryBattleScore(static_cast<int>(c.Type), lost), c.Lost) << EnumName(c.Type);
  }
  EXPECT_EQ(devserver::CountryBattleScore(static_cast<int>(CountryEventRankType::HPRate), {.Won = true}), 0u);
  // Nine rounds against a limit of five would give a negative count, which would be huge as an
  // unsigned score; the result stops at 0.
  EXPECT_EQ(devserver::CountryBattleScore(static_cast<int>(CountryEventRankType::SpeedWin),
                                          {.Won = true, .Rounds = 9, .MaxRound = 5}),
            0u);
}

// With n levels each owns 1/n of the bar, however far apart their scores lie. For 200 points
// against 100, 300 and 600, the first level is full and the second half full: (1 + 0.5) / 3 = 0.5.
TEST(CountryEventBar, SharesTheBarEquallyAmongTheLevels) {
  const auto levels = [](std::vector<int> required) {
    std::vector<CountryEventAccumulationReward> list;
    for (int index = 0; index < std::ssize(required); ++index) list.push_back({index + 1, required[index], {}});
    return list;
  };
  struct Case {
    std::vector<int> Required;
    uint64_t Score;
    float Progress;
  };
  // Levels with equal requirements fill together: 99 of 100 fills 0.99 of the first third, and 100
  // jumps to two thirds. A level that requires 0 is full from the start, an empty list gives 0,
  // and a score beyond the last level stays at 1.
  for (const Case& c : std::vector<Case>{{{100, 300, 600}, 200, 0.5f},
                                         {{100, 200, 300, 400}, 250, 0.625f},
                                         {{100, 300, 600}, 300, 2.f / 3},
                                         {{100, 100, 600}, 99, 0.99f / 3},
                                         {{100, 100, 600}, 100, 2.f / 3},
                                         {{0, 100}, 0, 0.5f},
                                         {{50, 100}, 0, 0},
                                         {{}, 500, 0},
                                         {{100, 300}, std::numeric_limits<uint64_t>::max(), 1}}) {
    EXPECT_NEAR(CalculateCurrEventScoreProgress(levels(c.Required), c.Score), c.Progress, 1e-5f) << c.Score;
  }
}

TEST(CountryEventSeenSeasons, HoldsTheLastSeasonShownOnly) {
  TempDataFolder folder;
  SeenCountryEventSeasonEndTxtModel seen;
  EXPECT_FALSE(seen.HasSeen(4));
  seen.RecordSeenSeasonID(4);
  EXPECT_TRUE(seen.HasSeen(4));
  seen.RecordSeenSeasonID(5);
  EXPECT_FALSE(seen.HasSeen(4));
  EXPECT_TRUE(seen.HasSeen(5));
  EXPECT_EQ(LocalFile("SeenCountryEventSeasonEnd.txt").ReadLines().front(), R"({"Items":[{"SeasonID":5}]})");
  // Written behind the model's back. The changed answer that follows shows that HasSeen() goes by
  // the file and not by a value in memory.
  LocalFile("SeenCountryEventSeasonEnd.txt").WriteLines({"{not json"});
  EXPECT_FALSE(seen.HasSeen(5));  // A damaged file reads as none seen, and is replaced.
  seen.DeleteFile();
  EXPECT_FALSE(seen.HasSeen(5));
}

}  // namespace
}  // namespace zandrel
