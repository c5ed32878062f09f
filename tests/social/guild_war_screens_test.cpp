// The guild war in the lobby: the map builder's rules, the reward rows, the season state's check, the boards' own row,
// the rested team's notice and the hero bag's tips, on a member of a guild of the local server.
#include <gmock/gmock.h>

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/game_clock.h"
#include "decks/cooling/cooling_hero_bag.h"
#include "decks/model/cooling_decks.h"
#include "driver/journeys.h"
#include "driver/screen.h"
#include "engine/app/app.h"
#include "engine/render/bitmap.h"
#include "framework/text/format.h"
#include "scenes/scene_services.h"
#include "social/guild_war/area/area_map_presenter.h"
#include "social/guild_war/area/hero_bag_tutorial_presenters.h"
#include "social/guild_war/area/ranking_reward_presenters.h"
#include "social/guild_war/area/ranking_reward_views.h"
#include "social/guild_war/area/war_load_handlers.h"
#include "social/guild_war/boards/ranking_builders.h"
#include "social/guild_war/infinite/infinite_facade.h"
#include "social/guild_war/infinite/infinite_presenters.h"
#include "social/guild_war/stronghold/combatant_handlers.h"
#include "social/guild_war/stronghold/monster_army_handlers.h"
#include "social/guild_war/stronghold/select_team_handlers.h"
#include "social/guild_war/stronghold/stronghold_facade.h"
#include "social/guild_war/stronghold/stronghold_handlers.h"
#include "social/guild_war/stronghold/stronghold_ranking_handlers.h"
#include "social/guild_war/stronghold/team_cooling_alert.h"
#include "tests/support/lobby_test.h"
#include "tests/support/log_capture.h"

namespace zandrel {
namespace {

class GuildWarLobbyTest : public DriverTest {
 protected:
  void SetUp() override {
    Play("server state guild-war-member");
    driver_.RunFile(JourneyPath("parts/reach-lobby.drive"));
    Play("server clock 1d");
  }

  // Opens the war and waits for its map.
  void OpenWar() {
    Play("tap @LobbyMenuGuild\ntap @GuildWarMode\nwait cue_war\ntap cue_war/close\nwait guild_war_area_0/ranking");
  }
  GuildWarMapLocalModel& Map() { return Get<GuildWarMapLocalModel>(); }
  GuildWarMapBuilder& Builder() { return Get<GuildWarMapBuilder>(); }
};

TEST_F(GuildWarLobbyTest, TheStartButtonFollowsSeasonPhaseReadinessAndTheStronghold) {
  OpenWar();
  using enum StartBattleButtonState;
  const int area = Map().GetWarInfo().CurrentAreaID;
  struct Case {
    EnterStrongholdData Data;
    StartBattleButtonState State;
  };
  const EnterStrongholdData ready{.ReadyToFight = true, .AreaID = area, .IsOpenFromCurrentSeason = true};
  auto with = [&](int stronghold, auto change) {
    EnterStrongholdData data = ready;
    data.StrongholdID = stronghold;
    change(data);
    return data;
  };
  const auto same = [](EnterStrongholdData&) {};
  const Case cases[] = {
      {with(101, [](auto& data) { data.IsOpenFromCurrentSeason = false; }), Closed},
      {with(101, [](auto& data) { data.IsRest = true; }), Locked},
      {with(101, [](auto& data) { data.ReadyToFight = false; }), NotAllowed},
      {with(101, same), StartBattle},
      {with(102, same), Locked},
      {with(199, same), Locked},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Builder().GetStartBattleButtonState(test.Data), test.State) << test.Data.StrongholdID;
  }
  // A gate taken is Clear; once the whole area is, every stronghold may be fought again.
  Play("server guild-war damage Scout 101 99999");
  Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/clear_mark\ntap guild_war_stronghold/close");
  EXPECT_EQ(Builder().GetStartBattleButtonState(with(101, same)), Clear);
  for (int id = 102; id <= 105; ++id) Play(Format("server guild-war damage Scout {0} 99999", id));
  Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/clear_mark\ntap guild_war_stronghold/close");
  Play("wait 1");
  EXPECT_TRUE(Builder().IsCurrentSeasonBattleComplete());
  EXPECT_EQ(Builder().GetStartBattleButtonState(with(105, same)), StartBattle);
}

TEST_F(GuildWarLobbyTest, AreaAndStrongholdViewsCountAndClampAsTheMapShowsThem) {
  OpenWar();
  const int area = Map().GetWarInfo().CurrentAreaID;
  GuildWarAreaInfo info = Map().GetAreaInfo(area);
  // Damage past the take score leaves nothing to take.
  StrongholdState gate = info.StrongholdStates.front();
  gate.Damage = 5000;
  const StrongholdViewInfo stronghold = Builder().BuildStrongholdViewInfo(area, gate, false);
  EXPECT_EQ(stronghold.ProgressRateValueText, "0/3000");
  EXPECT_FLOAT_EQ(stronghold.ProgressRateValue, 1.f);
  EXPECT_FALSE(stronghold.HasStrongholdRune);
  EXPECT_TRUE(Builder().BuildStrongholdViewInfo(area, info.StrongholdStates[1], false).HasStrongholdRune);

  // The count's threshold is the text's: 29 battles are not enough, 30 are, and a full area is whatever the count.
  info.CurrentBattleCount = 29;
  EXPECT_FALSE(Builder().BuildAreaViewInfo(info, true, AreaDifficultyLevel::Normal).IsRewardClaimable);
  info.CurrentBattleCount = 30;
  EXPECT_TRUE(Builder().BuildAreaViewInfo(info, true, AreaDifficultyLevel::Normal).IsRewardClaimable);
  info.CurrentBattleCount = 0;
  info.OccupancyRate = 1;
  const GuildWarAreaViewInfo full = Builder().BuildAreaViewInfo(info, true, AreaDifficultyLevel::Hard);
  EXPECT_TRUE(full.IsRewardClaimable && full.IsProgressRateFull);
  EXPECT_FALSE(full.IsInfiniteStrongHoldActive);

  // A stronghold first seen taken plays its animation once, and never on the last season's map.
  info.StrongholdStates.front().State = StrongholdStateType::Clear;
  EXPECT_TRUE(Builder().BuildAreaViewInfo(info, true, {}).StrongholdButtonViewInfos.front().NeedPlayClearAnim);
  EXPECT_FALSE(Builder().BuildAreaViewInfo(info, true, {}).StrongholdButtonViewInfos.front().NeedPlayClearAnim);
  info.StrongholdStates[1].State = StrongholdStateType::Clear;
  EXPECT_FALSE(Builder().BuildAreaViewInfo(info, false, {}).StrongholdButtonViewInfos[1].NeedPlayClearAnim);
}

TEST_F(GuildWarLobbyTest, DuringATruceTheCurrentMapCountsNoBattlesAndIsClaimable) {
  Play("server clock -1d");
  Play("tap @LobbyMenuGuild\ntap @GuildWarMode\nwait cue_truce\ntap cue_truce/close\nwait guild_war_area_0/remain");
  const GuildWarAreaInfo info = Map().GetAreaInfo(Map().GetWarInfo().CurrentAreaID);
  EXPECT_EQ(Builder().GetBattleCount(info, true), GuildWarMapBuilder::kTruceBattleCount);
  EXPECT_TRUE(Builder().BuildAreaViewInfo(info, true, {}).IsRewardClaimable);
}

TEST_F(GuildWarLobbyTest, RewardRowsTakeTheirLookFromTheirBand) {
  const GuildWarRankingRewardContentViewDataBuilder& rows = Get<GuildWarRankingRewardContentViewDataBuilder>();
  const GuildWarRankingRewardContentViewData band = rows.BuildData({.StartRank = 4, .EndRank = 10});
  EXPECT_FALSE(band.IsTopRanking);
  EXPECT_EQ(band.RankingTitle, "4~10");
  const GuildWarRankingRewardContentViewData second = rows.BuildData({.StartRank = 2, .EndRank = 2});
  EXPECT_TRUE(second.IsTopRanking);
  EXPECT_EQ(second.RankingTitle, "2");
  EXPECT_EQ(second.TopRankingIcon.Key(), rows.Define().Rank2Icon.Key());
}

// The runs of the war's state, counted, while the device's clock runs days ahead of the server's answers: every
// answer reads as a phase that is over.
struct ExpiredStateRuns {
  int reloads = 0, failures = 0, successes = 0;

  void Start(GuildWarStateHandler& state, NeedGetGuildWarDefineTxtModel& needDefine, GameDateTimeRegulator& clock) {
    state.RegisterOnNeedReloadDefine([this, &state] {
      ++reloads;
      state.GetWarStateWithCheckResult();
    });
    state.RegisterOnGetWarStateFailed([this] { ++failures; });
    state.RegisterOnGetWarStateSuccess([this] { ++successes; });
    needDefine.SetAlreadyReloadDefine();
    clock.SetServerFocusTime(clock.GetAccuracyServerTime().AddDays(10));
    state.GetWarStateWithCheckResult();
  }
};

// An answer whose phase is over reopens the war a second later, five times at most; then it is a refusal.
TEST_F(GuildWarLobbyTest, AStateWhosePhaseIsOverIsAskedAgainAFewTimesThenRefused) {
  ExpiredStateRuns runs;
  runs.Start(Get<GuildWarStateHandler>(), Get<NeedGetGuildWarDefineTxtModel>(), Get<GameDateTimeRegulator>());
  Play("wait 0.5");
  EXPECT_EQ(runs.reloads, 0);
  Play("wait 8");
  Get<NeedGetGuildWarDefineTxtModel>().SetAlreadyReloadDefine();
  EXPECT_EQ(runs.reloads, GuildWarStateHandler::kMaxExpiredRetries);
  EXPECT_EQ(runs.failures, 1);
  EXPECT_EQ(runs.successes, 0);
}

// A refusal in the middle of the retries ends that opening: the next one is asked again as many times.
TEST_F(GuildWarLobbyTest, ARefusalBetweenRetriesLeavesTheNextOpeningAllItsRetries) {
  ExpiredStateRuns runs;
  runs.Start(Get<GuildWarStateHandler>(), Get<NeedGetGuildWarDefineTxtModel>(), Get<GameDateTimeRegulator>());
  Play("wait 1.5");
  ASSERT_EQ(runs.reloads, 1);
  Play("server refuse GetGuildWarState");
  Play("wait 1.2");
  ASSERT_EQ(runs.failures, 1);
  runs.reloads = 0;
  Get<GuildWarStateHandler>().GetWarStateWithCheckResult();
  Play("wait 6");
  EXPECT_EQ(runs.reloads, GuildWarStateHandler::kMaxExpiredRetries);
  EXPECT_EQ(runs.failures, 2);
}

TEST_F(GuildWarLobbyTest, AMapThatNoViewShowsFailsTheOpening) {
  GuildWarAreaPresenter& presenter = Get<GuildWarAreaPresenter>();
  bool missing = false;
  presenter.RegisterOnCannotFindAreaView([&] { missing = true; });
  EXPECT_FALSE(presenter.OpenPanel(7, true));
  EXPECT_TRUE(missing);
}

// A namesake on the player board is someone else: the own row is the player's tag.
TEST_F(GuildWarLobbyTest, TheOwnPlayerRowIsFoundByTagNotByName) {
  const AccountInfo& account = Get<AccountInfo>();
  Get<GetWarPlayerRankingProtocolModel>().SetRankingBoard(
      {{.Rank = 1, .PlayerName = account.Name, .PlayerTag = "NAMESAKE1", .Contrib = 900},
       {.Rank = 2, .PlayerName = account.Name, .PlayerTag = account.FriendInviteCode, .Contrib = 500}});
  const GuildWarRankingPlayerPageContentBuilder& rows = Get<GuildWarRankingPlayerPageContentBuilder>();
  EXPECT_EQ(rows.GetSelfContent().Rank, 2);
  EXPECT_EQ(rows.GetSelfContent().Contrib, 500);
  EXPECT_THAT(rows.GetTopContents(), testing::SizeIs(2));
  EXPECT_FALSE(rows.GetTopContents().front().IsSelf);
  Get<GetWarPlayerRankingProtocolModel>().SetRankingBoard({});
  EXPECT_EQ(rows.GetSelfContent().Rank, -1);
}

// At a pause the rest is measured again, so that an old record does not set the notice too late.
TEST_F(GuildWarLobbyTest, ThePauseNoticeCountsTheRestLeftNow) {
  OpenWar();
  Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]\ntap guild_war_stronghold/close");
  Play("server cooling-rest guild 0 600");
  Get<GetCoolingDeckInfoLocalModel>().RemoveCoolingInfo(CoolingDeckType::Guild);
  Play(
      "tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]/cooling\n"
      "tap guild_war_stronghold/close");
  EXPECT_EQ(Get<GuildWarTeamCoolingTimeTxtModel>().GetClosestSeconds(), 600);
  Play("wait 100");
  DeviceServiceRecord::Current().Notifications.clear();
  Get<GuildWarStrongholdFacade>().StartOnPauseProcess();
  ASSERT_THAT(DeviceServiceRecord::Current().Notifications, testing::SizeIs(1));
  const PlannedNotification& notice = DeviceServiceRecord::Current().Notifications.front();
  EXPECT_NEAR(notice.Seconds, 500, 1);
  // Its title and its text each in its own place.
  EXPECT_EQ(notice.Title, "Guild war");
  EXPECT_EQ(notice.Text, "Your guild war team has rested: come back and fight!");

  // Nothing rests: no notice.
  Play("server cooling-rest guild 0 0");
  Get<GetCoolingDeckInfoLocalModel>().RemoveCoolingInfo(CoolingDeckType::Guild);
  Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[0]/ready");
  DeviceServiceRecord::Current().Notifications.clear();
  Get<GuildWarStrongholdFacade>().StartOnPauseProcess();
  EXPECT_THAT(DeviceServiceRecord::Current().Notifications, testing::IsEmpty());
}

TEST_F(GuildWarLobbyTest, TheTipsShowOnceABuildForAGuildTeamAndNeverForAContestOne) {
  GuildWarHeroBagTutorialPresenter& tips = Get<GuildWarHeroBagTutorialPresenter>();
  tips.CheckNeedOpen(CoolingDeckType::ContestBattle);
  Play("wait 0.5\nexpect no guild_war_tips");
  tips.CheckNeedOpen(CoolingDeckType::Guild);
  Play("wait guild_war_tips\ntap guild_war_tips/close\nwait no guild_war_tips");
  tips.CheckNeedOpen(CoolingDeckType::Guild);
  Play("wait 0.5\nexpect no guild_war_tips");
  EXPECT_TRUE(Get<SeenGuildWarHeroBagTutorialTxtModel>().CheckHasSeen());
}

// The war keeps four teams, and the edit button opens the bag on the selected one; a slot that an answer of fewer
// teams leaves empty has no deck to edit, and its edit opens nothing.
TEST_F(GuildWarLobbyTest, TheEditButtonOpensTheBagOnlyOnATeamTheServerHolds) {
  OpenWar();
  Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[3]");
  GetCoolingDeckInfoLocalModel& decks = Get<GetCoolingDeckInfoLocalModel>();
  ASSERT_EQ(decks.GetPackage(CoolingDeckType::Guild).DeckSets.size(), 4u);
  Play(
      "tap guild_war_stronghold/team_slot[3]\ntap guild_war_stronghold/edit\nwait guild_war_tips\n"
      "tap guild_war_tips/close\nwait no guild_war_tips");
  EXPECT_EQ(Get<CoolingHeroBagLocalModel>().GetCurrentDeckIndex(), 3);
  Get<CoolingHeroBagFacade>().ClosePanel();
  Play("wait 0.5");

  GetCoolingDeckInfoResultPackage three = decks.GetPackage(CoolingDeckType::Guild);
  three.DeckSets.pop_back();
  decks.SetPackage(CoolingDeckType::Guild, three);
  Get<GuildWarSelectTeamHandler>().RefreshTeamSlots();
  Get<GuildWarSelectTeamHandler>().SelectTeam(0);
  Play("tap guild_war_stronghold/edit\nwait 0.5");
  EXPECT_EQ(Get<CoolingHeroBagLocalModel>().GetCurrentDeckIndex(), 0);
  Get<CoolingHeroBagFacade>().ClosePanel();
  LogCapture log(LogLevelEnum::Error);
  Play("wait 0.5\ntap guild_war_stronghold/team_slot[3]\ntap guild_war_stronghold/edit\nwait 0.5");
  EXPECT_EQ(Get<CoolingHeroBagLocalModel>().GetCurrentDeckIndex(), 0);
  EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

// A team of thirteen heroes without its arcane says so on its slot, and one short of heroes says that; a ready team
// says neither.
TEST_F(GuildWarLobbyTest, AnUnfinishedTeamsSlotSaysWhatItLacks) {
  Play("server cooling-fill guild 2\nserver cooling-fill guild 3");
  const CoolingDeckParser& decks = Get<CoolingDeckParser>();
  OpenWar();
  Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/team_slot[3]\nwait 0.5");
  using enum TeamSlotState;
  const struct {
    int Slot;
    TeamSlotState State;
    const char* Says;
  } cases[] = {{0, AllSlotAlreadySet, ""}, {2, ArcaneUnFinished, "No arcane"}, {3, HeroUnFinished, "Heroes missing"}};
  for (const auto& [slot, state, says] : cases) {
    ASSERT_EQ(decks.GetTeamSlotState(CoolingDeckType::Guild, slot), state) << slot;
    const std::vector<Object*> unfinished = FindWidgets(Format("guild_war_stronghold/team_slot[{0}]/unfinished", slot));
    EXPECT_EQ(unfinished.empty() ? "" : TextOf(*unfinished.front()), says) << slot;
  }
}

// The points left are the red of the bar: all of it before any damage, and it empties from the right as the share
// taken grows.
TEST_F(GuildWarLobbyTest, ThePointsLeftAreTheBarsRedAndItEmptiesAsTheyFall) {
  OpenWar();
  const auto redShare = [&] {
    const Rect bar = driver_.WaitFor("guild_war_stronghold/progress_bar").Rect().WorldRect();
    const Bitmap picture = App::Current().Capture();
    const Vec2 left = ToPicture({bar.min.x + 6, bar.Center().y});
    const Vec2 right = ToPicture({bar.max.x - 6, bar.Center().y});
    int red = 0;
    int all = 0;
    for (int x = RoundToInt(left.x); x <= RoundToInt(right.x); ++x, ++all) {
      const Pixel pixel = picture.At(x, RoundToInt(left.y));
      if (pixel.R > 150 && pixel.R > pixel.G + 60) ++red;
    }
    return static_cast<float>(red) / static_cast<float>(all);
  };
  const struct {
    int Damage;  // In all, of the take score's 3000.
    float RedShare;
  } cases[] = {{0, 1.f}, {1500, 0.5f}, {2250, 0.25f}};
  int dealt = 0;
  for (const auto& [damage, share] : cases) {
    if (damage > dealt) Play(Format("server guild-war damage Scout 101 {0}", damage - dealt));
    dealt = damage;
    Play("tap guild_war_area_0/stronghold[0]\nwait guild_war_stronghold/progress_value\nwait 1");
    EXPECT_EQ(TextOf(driver_.WaitFor("guild_war_stronghold/progress_value")), Format("{0}/3000", 3000 - damage));
    EXPECT_NEAR(redShare(), share, 0.05f) << damage;
    Play("tap guild_war_stronghold/close\nwait no guild_war_stronghold");
  }
}

// The boss's medallion is round, and so is its head: the portrait draws nothing in the corners of its square.
TEST_F(GuildWarLobbyTest, TheBossHeadIsARoundCutThatLeavesTheCornersOfItsSquare) {
  OpenWar();
  Play("wait guild_war_area_0/boss/head\nwait 1");
  Object& head = driver_.WaitFor("guild_war_area_0/boss/head");
  const Rect square = head.Rect().WorldRect();
  const auto pixelAt = [&](const Bitmap& picture, float across, float up) {
    const Vec2 point = ToPicture({square.min.x + across * square.Width(), square.min.y + up * square.Height()});
    return picture.At(RoundToInt(point.x), RoundToInt(point.y));
  };
  const Bitmap with = App::Current().Capture();
  head.SetActive(false);
  const Bitmap without = App::Current().Capture();
  head.SetActive(true);
  EXPECT_NE(pixelAt(with, 0.5f, 0.5f), pixelAt(without, 0.5f, 0.5f));  // The head is there.
  for (const float across : {0.08f, 0.92f}) {
    for (const float up : {0.08f, 0.92f}) {
      EXPECT_EQ(pixelAt(with, across, up), pixelAt(without, across, up)) << across << " " << up;
    }
  }
}

// No map opens it: opened directly, its start only says so, and its lock follows the season and the area.
TEST_F(GuildWarLobbyTest, TheInfiniteStrongholdShowsItsPlaceholdersAndStartsNothing) {
  InfiniteStrongHoldFacade& infinite = Get<InfiniteStrongHoldFacade>();
  const InfiniteStrongHoldContentDataBuilder& builder = Get<InfiniteStrongHoldContentDataBuilder>();
  using enum InfiniteStrongHoldBattleButtonState;
  EXPECT_EQ(builder.BuildViewInfo({.IsOpenFromCurrentSeason = false}).BattleButtonState, LockedByLastSeason);
  EXPECT_EQ(builder.BuildViewInfo({.IsOpenFromCurrentSeason = true}).BattleButtonState, LockedByProgress);
  EXPECT_EQ(builder.BuildViewInfo({.IsOpenFromCurrentSeason = true, .IsProgressRateFull = true}).BattleButtonState,
            LockedByJoinedAfterStart);
  EXPECT_EQ(builder.BuildViewInfo({.IsOpenFromCurrentSeason = true, .ReadyToFight = true, .IsProgressRateFull = true})
                .BattleButtonState,
            Available);
  infinite.OpenInfiniteStrongHold({.AreaID = 0, .IsOpenFromCurrentSeason = true, .ReadyToFight = true});
  Play("wait guild_war_infinite/lock_reason\nexpect guild_war_infinite/lock_reason @GuildWarUnlockAtFullSubjugation");
  Play("expect guild_war_infinite/score \"333\"\nexpect guild_war_infinite/start_disabled");
  infinite.ClosePanel();
  infinite.OpenInfiniteStrongHold(
      {.AreaID = 0, .IsOpenFromCurrentSeason = true, .ReadyToFight = true, .IsProgressRateFull = true});
  LogCapture log(LogLevelEnum::Info);
  Play("wait guild_war_infinite/start_enabled\ntap guild_war_infinite/start\nwait 0.5");
  EXPECT_THAT(log.Lines(), testing::Contains("Start GuildWar Battle"));
  Play("tap guild_war_infinite/awards\nwait guild_war_infinite_reward/rows/reward_row[2]");
  Play("tap guild_war_infinite_reward/close\nwait no guild_war_infinite_reward");
  Play("tap guild_war_infinite/ranking\nwait guild_war_infinite/board/tabs\ntap guild_war_infinite/board/close");
  infinite.ClosePanel();
  Play("wait no guild_war_infinite");
}

}  // namespace
}  // namespace zandrel
