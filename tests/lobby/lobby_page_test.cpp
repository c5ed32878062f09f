#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "app/model/account_info.h"
#include "app/model/analytics.h"
#include "app/model/season_info.h"
#include "battle/link/ai_setting_observer.h"
#include "devserver/heroes/heroes.h"
#include "driver/journeys.h"
#include "engine/app/device.h"
#include "framework/time/refresh_cool_down.h"
#include "heroes/model/hero_details.h"
#include "heroes/model/lobby_hero_handler.h"
#include "heroes/widgets/progress_data_view.h"
#include "lobby/bars/bar_views.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_facade.h"
#include "lobby/model/battle_button_mode.h"
#include "lobby/model/links.h"
#include "lobby/player_info_bar_facade.h"
#include "modes/season/start_new_season_facade.h"
#include "offers/piggy_bank/piggy_bank_views.h"
#include "rewards/widgets/flying_resources.h"
#include "tests/support/lobby_test.h"
#include "ui/dialogs/dialog_observer.h"
#include "ui/pages/scrolling_screen_model.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/touch/touch_effects.h"

namespace zandrel {
namespace {

class LobbyPageTest : public LobbyTest {
 protected:
  void GainTo(int level, int exp) {
    Get<AccountInfo>().PlayerLv = level;
    Get<AccountInfo>().Exp = exp;
    Get<PlayerInfoBarFacade>().UpdatePlayerInfoWithAnim();
  }
};

// A tap on the new level's button as soon as it shows, wherever in the button it lands, is the button's: the button
// comes in where it stays, never from under the pointer.
TEST_F(LobbyPageTest, ATapAsSoonAsANewLevelShowsReachesItsButton) {
  ExpectATapAsSoonAsItShowsTakes(
      "level_up/confirm", [&, level = 1]() mutable { GainTo(++level, 1); }, "expect no level_up");
}

TEST_F(LobbyPageTest, ExperienceFliesInAndANewLevelIsCelebratedOnce) {
  GainTo(1, 7);
  Play("expect flight/item count 7\nwait no flight\nexpect player_bar/exp \"7/20\"\nexpect no level_up");

  GainTo(3, 5);
  driver_.Wait(1);
  GainTo(3, 6);
  Play(R"(
    wait level_up
    shot level-up
    expect level_up/points "*x2"
    tap level_up/confirm
    wait 3
    expect no level_up
    expect player_bar/level "3"
    expect player_bar/exp "6/70")");
  EXPECT_EQ(DeviceServiceRecord::Current().AnalyticsEvents.back().Parameters.at("master_level"), "3");

  Get<AccountInfo>().PlayerLv = Get<PlayerLvlInformationTable>().MaxLevel();
  Get<PlayerInfoBarFacade>().RefreshInfo();
  Get<PlayerInfoBarFacade>().UpdatePlayerInfoWithAnim();
  Play("expect player_bar/exp \"Max\"\nexpect no flight");
}

// A note that comes up in the middle of a short swipe leaves the row a little off its page, and the next touch puts
// it straight. Every glide that a finger can meet holds the taps off, so a tab never lights for a switch that the
// glide refuses: the tab tapped at once after that touch opens its page.
TEST_F(LobbyPageTest, ATabTappedAsTheRowIsPutStraightOpensItsPage) {
  const auto& pages = Get<ScrollingScreenPresenter>();
  const auto& bar = Get<LowerMenuBarView>();
  const auto& row = Get<ScrollingScreenModel>();
  const float atRest = row.CurrentPosition();
  const Vec2 bag = *AimAt("@LobbyMenuBag").Point;
  driver_.Touch(TouchPhase::Began, {0, 100});
  for (const float x : {10.f, 20.f, 30.f, 40.f}) driver_.Touch(TouchPhase::Moved, {x, 100});
  Get<DialogObserver>().ShowPopMsgDialog({.Content = "A note"});
  driver_.Frame();
  driver_.Touch(TouchPhase::Ended, {40, 100});
  ASSERT_NE(row.CurrentPosition(), atRest);
  driver_.Touch(TouchPhase::Began, {0, 100});
  driver_.Touch(TouchPhase::Ended, {0, 100});
  driver_.PressAt(bag);
  driver_.Wait(1);
  EXPECT_EQ(pages.GetCurrentPage(), ScrollScreenSlotType::Bag);
  EXPECT_EQ(bar.GetSelectedIndex(), static_cast<int>(ScrollScreenSlotType::Bag));
}

// The buttons beside the hero whose states come after the lobby shows, the first payment's and the piggy bank's on the
// left, the country event's and the contest's on the right, push none of the others down once they are in sight: each
// button is first seen where it stays. The left column shows once its buttons are known; the right keeps their places.
TEST_F(LobbyPageTest, TheSideButtonsAreFirstSeenWhereTheyStay) {
  Play(R"(server delay GetPiggyBankState 0.5
          server delay GetFirstPurchaseState 0.5
          server delay GetCountryEventState 0.5
          server delay GetPlayerContestBattleState 0.5)");
  driver_.Restart();
  std::map<std::string, float> firstSeen;
  driver_.WaitUntil(
      [&] {
        if (!FindWidgets("loading_page").empty()) return false;
        for (const char* button :
             {"first_top_up_button", "login_award_button", "piggy_bank_button", "charge_cash_button", "novice_button",
              "lobby_button", "contest_button", "quest_button", "friend_button", "ranking_button"}) {
          const std::vector<Object*> seen = FindWidgets(std::string("side_menus/") + button);
          if (!seen.empty() && !firstSeen.contains(button)) firstSeen[button] = seen[0]->Rect().WorldRect().max.y;
        }
        return false;
      },
      3);
  ASSERT_EQ(firstSeen.size(), 10u);
  for (const auto& [button, top] : firstSeen) {
    EXPECT_EQ(FindWidgets("side_menus/" + button).at(0)->Rect().WorldRect().max.y, top) << button << " moved";
  }
}

// The two columns beside the hero keep one size of button, so that their rows line up, and keep it when a button
// leaves one of them, as the piggy bank's does once it is bought or its week ends.
TEST_F(LobbyPageTest, TheSideColumnsKeepOneSizeWhenAButtonLeaves) {
  const auto heightOf = [&](const char* button) {
    return driver_.WaitFor(std::string("side_menus/") + button).Rect().WorldRect().Size().y;
  };
  driver_.WaitFor("side_menus/piggy_bank_button");
  driver_.Wait(0.5);
  const float left = heightOf("first_top_up_button");
  EXPECT_FLOAT_EQ(heightOf("quest_button"), left);
  Get<LobbyPiggyBankButtonView>().Hide();
  driver_.Wait(0.5);
  EXPECT_FLOAT_EQ(heightOf("first_top_up_button"), left);
  EXPECT_FLOAT_EQ(heightOf("quest_button"), left);
}

// The new season's dialog, which an answer brings, arrives while a finger is down on a tab: the tab still takes the
// tap, and its page is there once the dialog is read.
TEST_F(LobbyPageTest, ATabPressedAsASeasonsDialogArrivesStillOpensItsPage) {
  NewSeasonDialogTxtModel().SetCurrentSeason("S0");
  const Vec2 bag = *AimAt("@LobbyMenuBag").Point;
  driver_.Touch(TouchPhase::Began, bag);
  driver_.Frame();
  Get<StartNewSeasonFacade>().StartManualCheckingFlow({});
  driver_.WaitFor("season_dialog/confirm");
  driver_.Wait(0.1);
  driver_.Touch(TouchPhase::Ended, bag);
  Play("tap season_dialog/confirm\nwait no season_dialog\nwait 1");
  EXPECT_EQ(Get<ScrollingScreenPresenter>().GetCurrentPage(), ScrollScreenSlotType::Bag);
}

// Shop pressed 0.3 s after the lobby shows, while the requests of its first entry are out, can't be taken yet: the game
// says at once that it is connecting, with no sparkle under the finger, and nothing opens. Once they are answered the
// sign goes, and the tab opens its page.
TEST_F(LobbyPageTest, ATabPressedWhileTheEntrysRequestsAreOutShowsTheGameBusyRatherThanASparkle) {
  const auto shownEffects = [] {
    return std::ranges::count_if(Get<TouchScreenEFXContainerView>().GetObject().Children(), &Object::IsActive);
  };
  const Vec2 store = *AimAt("@LobbyMenuStore").Point;
  Play("server delay GetChallengeDefine 1");
  driver_.Restart();
  driver_.WaitFor("lobby_hero");
  driver_.Wait(0.3);
  driver_.Touch(TouchPhase::Began, store);
  EXPECT_EQ(shownEffects(), 0);
  driver_.Touch(TouchPhase::Ended, store);
  driver_.WaitFor("connecting", 0.3);
  driver_.WaitUntilGone("connecting", 1);
  EXPECT_EQ(Get<ScrollingScreenPresenter>().GetCurrentPage(), ScrollScreenSlotType::Lobby);
  EXPECT_EQ(shownEffects(), 0);

  driver_.RunFile(JourneyPath("parts/settle-in-lobby.drive"));
  Play("tap @LobbyMenuStore\nwait 1");
  EXPECT_EQ(Get<ScrollingScreenPresenter>().GetCurrentPage(), ScrollScreenSlotType::Store);
}

// What the server says may be anything: nothing overflows, and a fall is not celebrated.
TEST_F(LobbyPageTest, LevelsAndExperienceAtTheEdgesOfTheirType) {
  Play("allow \"Not found LevelInformation\"");
  GainTo(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  Play("wait no flight\nwait 3\nexpect no level_up");
  GainTo(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
  Play("wait no flight\nwait 3\nexpect no level_up");
}

TEST_F(LobbyPageTest, GainsFlyAndLossesWaitForTheSpending) {
  AccountInfo& account = Get<AccountInfo>();
  auto& bar = Get<CurrencyBarFacade>();
  account.CurrentCredits += 500;
  account.CurrentMaterias += 3;
  account.CurrentDiamonds -= 40;
  bar.RefreshCurrencyWithFlyAnim();
  Play(R"(
    expect flight count 2
    expect flight/item count 23
    expect flight/limit count 1
    shot gains-set-off
    wait 0.6
    shot gains-arrive now
    expect no currency_bar/credits/number
    wait no flight
    expect currency_bar "1500 100")");
  bar.RefreshCurrencyWhenSpend();
  Play("expect currency_bar \"1500 60\"");

  account.CurrentEventCoins += 2;
  account.CurrentDiamonds += 4;
  bar.PerformFlyAnim(
      {{FlyingResourceType::EventCoin, 2}, {FlyingResourceType::Diamond, 4}, {FlyingResourceType::Credit, 0}});
  Play("expect flight/item count 6");
  EXPECT_EQ(Get<CurrencyBarFacade>().GetCurrentDisplayCurrency(CurrencyType::EventCoin), account.CurrentEventCoins);
}

TEST_F(LobbyPageTest, EveryResourceCanFly) {
  auto& flights = Get<ILazyViewFactory<PerformFlyingResourceView>>().View();
  for (const FlyingResourceType type : EnumValues<FlyingResourceType>()) {
    EXPECT_GT(flights.GetAddingPerformDuration(type), 0) << EnumName(type);
    flights.PlayFlyingResource({true, type, 10, 11, 1, 0});
  }
  Play("shot every-flight");
}

TEST_F(LobbyPageTest, TheBattleButtonKeepsItsModeAndIgnoresTapsWhileItTurns) {
  int playgrounds = 0;
  const auto offerPlayground = [&] {
    Get<ILobbyFacade>().RegisterOnNeedStartPlayground([&] { ++playgrounds; });
    Get<ILobbyFacade>().RefreshInfo();
  };
  offerPlayground();
  Play("tap switch_mode\ntap at switch_mode\nwait 1\nexpect lobby/battle \"Playground\"");
  Restart();
  offerPlayground();
  Get<ILobbyFacade>().RegisterOnClickQuest([] {});
  Get<ILobbyFacade>().RegisterOnClickRankingBoard([] {});
  Play("shot playground-face\ntap lobby/battle\ntap switch_mode\nwait 1\nexpect lobby/battle \"Battle\"");
  EXPECT_EQ(playgrounds, 1);
  EXPECT_EQ(LobbyBattleButtonModeTxtModel().GetLobbyBattleButtonMode(), LobbyBattleButtonMode::Normal);
}

TEST_F(LobbyPageTest, TheHolidayBadgeComesAndGoesWithItsEvents) {
  Play("server holiday Credit 12 600\nserver holiday Flag 5 4");
  Restart();
  Play(R"(
    expect no holiday
    wait holiday
    expect holiday/count "Flags*0/25"
    wait no holiday 5
    wait holiday 6
    expect holiday/count "Coins*0/500"
    server clock 5m
    wait 1
    expect holiday/time "4m *")");
}

// The doubled awards' card lies where the carousel's cards lie, its badge within it, so that the caption of the left
// column's last button above it reads whole, in the longer languages and on a taller screen too.
struct HolidayCardCase {
  const char* language;
  Vec2 screen;
};

class HolidayCardTest : public LobbyTest, public testing::WithParamInterface<HolidayCardCase> {
 protected:
  HolidayCardTest() : LobbyTest(DriverOptions{.Language = GetParam().language, .ScreenSize = GetParam().screen}) {}
};

TEST_P(HolidayCardTest, KeepsTheCarouselsPlaceUnderTheLastCaption) {
  Play("server holiday Credit -60 600");
  Restart();
  Play("wait holiday\nwait 1");
  const Rect card = driver_.WaitFor("holiday").Rect().WorldRect();
  EXPECT_EQ(card, driver_.WaitFor("frame").Rect().WorldRect());
  const Rect badge = driver_.WaitFor("holiday/badge").Rect().WorldRect();
  EXPECT_TRUE(card.Contains(badge.min) && card.Contains(badge.max));
  EXPECT_GE(driver_.WaitFor("novice_button/label").Rect().WorldRect().min.y, card.max.y);
}

INSTANTIATE_TEST_SUITE_P(Languages, HolidayCardTest,
                         testing::Values(HolidayCardCase{"en", kStageSize}, HolidayCardCase{"vi", kStageSize},
                                         HolidayCardCase{"zh_TW", kStageSize}, HolidayCardCase{"en", {720, 1600}}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" +
                                  std::to_string(static_cast<int>(info.param.screen.y));
                         });

TEST_F(LobbyPageTest, OpensTheCommunityLinksOfThePlayersLanguage) {
  Play("tap menu/toggle\ntap menu/Forum\ntap forum/link[1]");
  EXPECT_THAT(dynamic_cast<HeadlessDevice&>(IDevice::Current()).OpenedUrls,
              testing::ElementsAre("https://zandrel.example/EN/Forum"));
}

TEST_F(LobbyPageTest, ChangesTheLobbyHeroOnlyWhenTheServerAgrees) {
  auto& handler = Get<LobbyHeroHandler>();
  handler.RegisterOnNeedRefreshLobbyHero([] { Get<ILobbyFacade>().RefreshPortrait(); });
  const std::string first = TextOf(driver_.WaitFor("hero_name"));
  const auto choose = [&](int index) {
    handler.OnClickToBeLobbyHero(devserver::kStartingHeroes[index]);
    driver_.Wait(0.1);
    return TextOf(driver_.WaitFor("hero_name"));
  };
  choose(0);
  Play("server expect SetLobbyHero 0\nallow \"setLobbyHeroCommand_ Failed\"\nserver refuse SetLobbyHero");
  EXPECT_EQ(choose(1), first);
  const std::string second = choose(1);
  EXPECT_NE(second, first);
  Restart();
  EXPECT_EQ(TextOf(driver_.WaitFor("hero_name")), second);
}

TEST_F(LobbyPageTest, InvitationsEscapeWhatPlayersTyped) {
  Get<AccountInfo>().Name = "Å &b";
  Get<AccountInfo>().FriendInviteCode = "#1";
  EXPECT_THAT(Get<InvitationLinks>().BuildFriendMessage(),
              testing::MatchesRegex(
                  "Å &b .* https://.*:20012/invite_friend\\?player_tag=%231&player_name=%[cC]3%85(\\+|%20)%26b"));
  EXPECT_THAT(Get<InvitationLinks>().BuildGuildMessage("T", "a=b"),
              testing::ContainsRegex("invite_guild\\?guild_tag=T&guild_name=a%3[dD]b&player_name="));
}

// With the server's clock two and a half minutes behind the game's, the hour's check finds the season still running
// that has ended on the game clock: it asks again once a minute, and the new season is announced soon after it begins
// on the server rather than at the next hour.
TEST_F(LobbyPageTest, ASeasonEndedOnTheGameClockAloneIsAskedForOnceAMinuteUntilTheServerMovesOn) {
  Play("server skew -150s\nserver clock 20d\nserver clock 719m\nwait 6");
  const std::vector<std::string> calls = CallsDuring([&] { Play("wait season_dialog 300"); });
  EXPECT_EQ(std::ranges::count(calls, "GetSeasonInfo"), 4);
}

TEST_F(LobbyPageTest, AnEmptySeasonRecordReadsAsNoneAnnounced) {
  const NewSeasonDialogTxtModel record;
  record.SetCurrentSeason("Season 4");
  record.WriteDefaultData();
  EXPECT_THAT(record.ReadLines(), testing::ElementsAre("Season 4"));
  record.WriteLines({});
  EXPECT_EQ(record.GetCurrentSeason(), "DefaultSeason");
}

TEST_F(LobbyPageTest, AProgressBarPlaysItsState) {
  Object& bar = InstantiateXml(R"(<Box style="bar" clips="Idle=fade-in Full=pulse"/>)");
  detail::Adopt<ProgressDataView>(bar).SetProgressBarData({.Message = "4/4", .Progress = 1, .AnimClipName = "Full"});
  EXPECT_EQ(bar.Get<Animator>()->CurrentState(), "Full");
}

// It counts the time that passes, whatever the phone's clock and zone read meanwhile.
TEST(RefreshCoolDownToolTest, StartingAgainRestartsTheWholeDuration) {
  SystemClock::Freeze(DateTime(2026, 6, 10));
  RefreshCoolDownTool coolDown;
  coolDown.StartCoolDown();
  SystemClock::Advance(TimeSpan::FromSeconds(100));
  coolDown.StartCoolDown();
  SystemClock::MoveWallClock(TimeSpan::FromHours(-1));
  SystemClock::SetUtcOffset(TimeSpan::FromHours(1));
  SystemClock::Advance(TimeSpan::FromSeconds(179));
  EXPECT_TRUE(coolDown.IsCoolDowning());
  SystemClock::Advance(TimeSpan::FromSeconds(2));
  EXPECT_FALSE(coolDown.IsCoolDowning());
  coolDown.StartCoolDown();
  coolDown.StopCoolDown();
  EXPECT_FALSE(coolDown.IsCoolDowning());
  SystemClock::Reset();
}

TEST(AISettingObserverTest, UnregisteringKeepsTheListenerForTheOutcome) {
  std::string heard;
  AISettingObserver::RegisterOnSetAllAI([&](const AISetting&) { heard += "set"; });
  AISettingObserver::RegisterOnGetSetResult([&](const std::string& text) { heard += text; });
  AISettingObserver::UnRegisterAll();
  AISettingObserver::SetAllAI({});
  AISettingObserver::GetSetResult("done");
  AISettingObserver::RegisterOnGetSetResult({});
  EXPECT_EQ(heard, "done");
}

}  // namespace
}  // namespace zandrel
