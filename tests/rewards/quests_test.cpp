// The daily quests: the tables' lookups, the rules, what the panel builds from the server's state, and the server's
// side of the claims and replacements.
#include <gmock/gmock.h>

#include <limits>

#include "app/model/analytics.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "devserver/app/wallet.h"
#include "devserver/battle/battle_awards.h"
#include "devserver/battle/loadouts.h"
#include "devserver/battle/rules/battle.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/common/chest_name.h"
#include "rewards/model/quests.h"
#include "rewards/quests/quest_content.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/quests/quest_handlers.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum QuestRewardState;
using States = std::array<QuestRewardState, 3>;

class Quests : public LobbyTest {
 protected:
  DateTime Now() { return Get<GameDateTimeRegulator>().GetAccuracyServerTime(); }

  void SetGifts(int claimIndex, double openInSeconds, std::array<int, 3> ids = {1, 3, 6}) {
    Get<GetDailyGiftInfoProtocolModel>().SetPackage(
        {.ClaimIndex = claimIndex,
         .NextOpenDate = DateTimeConverter::ConvertDateTimeToServerFormat(Now().AddSeconds(openInSeconds)),
         .AwardID1 = ids[0],
         .AwardID2 = ids[1],
         .AwardID3 = ids[2]});
  }

  const QuestContentData& Build() {
    if (!Get<QuestFacade>().IsPanelActive()) Play("tap quest_button\nwait quests");
    Get<QuestContentBuilderHandler>().SetupContent();
    return Get<QuestLocalModel>().GetData();
  }
};

// A tap on a quest's replacement as soon as the quests open, wherever in the button it lands, is the button's: the
// quests fade in where they stay, so the button never moves from under the pointer.
TEST_F(Quests, ATapAsSoonAsTheQuestsOpenReachesTheirButtons) {
  ExpectATapAsSoonAsItShowsTakes(
      "quest_row[1]/refresh", [&] { Play("tap quest_button"); },
      "expect free_refresh\ntap free_refresh/close\nwait no free_refresh\ntap quests/close\nwait no quests");
}

TEST_F(Quests, TheTablesAnswerByTheirRows) {
  const auto& prices = Get<RefreshQuestPriceTable>();
  for (const auto& [count, fee] : {std::pair{0, 0}, {1, 10}, {2, 20}, {3, 40}, {9, 40}})
    EXPECT_EQ(prices.GetConsumePriceDataByCount(count), fee) << count;
  EXPECT_EQ(Get<QuestChestTypeTable>().GetPointRequiredByChest(static_cast<int>(ChestName::Gold)), 60);
  driver_.AllowError("Not found");
  EXPECT_EQ(Get<QuestChestTypeTable>().GetPointRequiredByChest(static_cast<int>(ChestName::Legend)), -1);
  EXPECT_EQ(Get<QuestAwardDefineTable>().GetPointById(99), 0);
  QuestDefineLocalizationTable texts;
  EXPECT_EQ(texts.GetQuestTaskText(QuestTaskType::UseSkill).TypeText, "Error");
}

TEST_F(Quests, TheRulesReadTheChestTheQuestsAndTheCounts) {
  auto& model = Get<GetQuestInfoProtocolModel>();
  const auto& parser = Get<QuestParser>();
  const int silver = static_cast<int>(ChestName::Silver);
  model.SetPackage({.ChestType = silver, .ChestProgress = 39, .Defines = {{101, 1, true}, {201, 9, false}}}, Now());
  EXPECT_FALSE(parser.MainChestIsReady());
  EXPECT_FALSE(parser.HasUnclaimedAward());
  model.AddChestProgress(1);
  EXPECT_TRUE(parser.HasUnclaimedAward());
  EXPECT_FLOAT_EQ(parser.GetExpProgress(48), 1.2f);
  EXPECT_EQ(parser.GetExpProgressText(48), "48/40");
  model.SetPackage({.ChestType = silver, .Defines = {{101, 1, true}, {201, 12, false}}}, Now());
  EXPECT_TRUE(parser.HasUnclaimedAward());
  EXPECT_EQ(Count(model.GetQuestInfo()), 2);

  for (const auto& [replaced, byAd, free, ad, fee] :
       {std::tuple{0, 0, true, true, 0}, {1, 0, false, true, 10}, {0, 1, false, false, 0}, {3, 1, false, false, 40}}) {
    model.SetPackage({.ReplaceCount = replaced, .WatchAdCount = byAd}, Now());
    EXPECT_EQ(parser.CanRefreshTaskForFree(), free) << replaced << byAd;
    EXPECT_EQ(parser.CanRefreshWithAD(), ad) << replaced << byAd;
    EXPECT_EQ(parser.GetRefreshFee(), fee) << replaced << byAd;
  }
}

TEST_F(Quests, TheGiftsTakeTheirStatesFromTheIndexAndTheOpening) {
  struct Case {
    int ClaimIndex;
    double OpenIn;
    States Expected;
    int TimerIndex;
    bool AllClaimed;
  };
  const Case cases[] = {{-1, -5, {EnableClaim, Lock, Lock}, -1, false},
                        {0, 60, {AlreadyClaimed, Lock, Lock}, 1, false},
                        {-1, 600, {Null, Null, Null}, -1, true},
                        {1, -5, {AlreadyClaimed, AlreadyClaimed, EnableClaim}, -1, false},
                        {1, 60, {AlreadyClaimed, AlreadyClaimed, Lock}, 2, false}};
  for (const Case& test : cases) {
    SetGifts(test.ClaimIndex, test.OpenIn);
    const DailyGiftAward& gift = Build().dailyGiftAward;
    EXPECT_EQ(gift.RewardStates, test.Expected) << test.ClaimIndex << " " << test.OpenIn;
    EXPECT_EQ(gift.TimerIndex, test.TimerIndex) << test.ClaimIndex << " " << test.OpenIn;
    EXPECT_EQ(gift.allClaimed, test.AllClaimed) << test.ClaimIndex << " " << test.OpenIn;
  }
  EXPECT_EQ(QuestContentBuilderHandler::SwitchDailyQuestAwardStateOnTimerUp_({AlreadyClaimed, Lock, Lock}),
            (States{AlreadyClaimed, EnableClaim, Lock}));
}

TEST_F(Quests, WhatHasNoRowOrNoSlotIsLeftOutWithAnError) {
  driver_.AllowError("has no row");
  driver_.AllowError("which the row lacks");
  SetGifts(2, 60, {1, 77, 6});
  Get<GetQuestInfoProtocolModel>().SetPackage(
      {.ChestType = static_cast<int>(ChestName::Silver), .Defines = {{999, 0, false}, {201, 10, false}}}, Now());
  const QuestContentData& data = Build();
  EXPECT_EQ(data.dailyGiftAward.TimerIndex, -1);
  EXPECT_EQ(data.dailyGiftAward.RewardStates, (States{AlreadyClaimed, Null, AlreadyClaimed}));
  ASSERT_EQ(Count(data.QuestTask), 1);
  EXPECT_EQ(data.QuestTask[0].Slot, 1);

  // The shown quest is claimed by its own slot, which alone is done on the server.
  Play(R"(server quest-progress 1 100000
          tap quest_row[0]/reward
          wait item_reward)");
}

// The quests' countdown runs two seconds past midnight; a waiting gift opens once its whole seconds are spent.
// Counts far out of range, as a damaged answer may hold them: the gifts' row and the chest's points still show.
TEST_F(Quests, AGiftIndexFarPastTheRowShowsEveryGiftClaimed) {
  driver_.AllowError("which the row lacks");
  SetGifts(std::numeric_limits<int>::max(), -5);
  EXPECT_EQ(Build().dailyGiftAward.RewardStates, (States{AlreadyClaimed, AlreadyClaimed, AlreadyClaimed}));
  SetGifts(std::numeric_limits<int>::max(), 60);
  const DailyGiftAward& waiting = Build().dailyGiftAward;
  EXPECT_EQ(waiting.RewardStates, (States{AlreadyClaimed, AlreadyClaimed, AlreadyClaimed}));
  EXPECT_EQ(waiting.TimerIndex, -1);
}

TEST_F(Quests, PointsAddedToAChestFarBelowZeroFlyInWithoutOverflowing) {
  Build();
  Get<GetQuestInfoProtocolModel>().SetPackage(
      {.ChestType = static_cast<int>(ChestName::Silver), .ChestProgress = std::numeric_limits<int>::min()}, Now());
  Get<PerformAddQuestPointHandler>().UpdateChestPoint(5);
  Play("wait 3\ntap quests/close\nwait no quests");
}

TEST_F(Quests, TheCountdownsCountWholeSecondsAndTheWaitingGiftOpensByItself) {
  Play("server clock 43190s");  // 23:59:50
  Get<GetQuestInfoQueueCommand>().Execute();
  Play("wait 0.5");
  SetGifts(0, 90.6);
  Play("tap quest_button\nwait quests");
  const DateTime now = Now();
  const int left = (now.Date().AddSeconds(24 * 60 * 60 - 1) - now).WholeSeconds() + 2;
  // The text is that of the last one-second step, which may have run up to a second before now.
  const auto& times = Get<TimeUnitParser>();
  EXPECT_THAT(TextOf(driver_.WaitFor("quest_row[0]/remain/time")),
              testing::AnyOf(times.ParseDefaultTime(left), times.ParseDefaultTime(left + 1)));
  Play(R"(expect slots/reward_slot[1]/timer "*1*"
          expect slots/reward_slot[1]/locked
          wait slots/reward_slot[1]/ready 95
          expect no slots/reward_slot[1]/timer)");
}

TEST_F(Quests, APauseSchedulesTheNextGiftsNoticeUnlessItIsOpenAlready) {
  auto& notices = DeviceServiceRecord::Current().Notifications;
  const auto before = notices.size();
  SetGifts(-1, -5);
  Get<QuestFacade>().StartOnPauseProcess();
  EXPECT_EQ(notices.size(), before);
  SetGifts(0, 600);
  Get<QuestFacade>().StartOnPauseProcess();
  ASSERT_EQ(notices.size(), before + 1);
  EXPECT_NEAR(notices.back().Seconds, 600, 2);
  EXPECT_EQ(notices.back().Text, Get<LocalizationTextDefineModel>().GetTextByKey("MobileNotificationGift"));
}

// Too few diamonds is said only when the server says so; any other refusal of a swap, free or paid, swapped nothing.
TEST_F(Quests, ARefusedSwapSaysWhatTheServerRefused) {
  const struct {
    bool Paid;
    int Result;
    const char* Key;
  } cases[] = {
      {false, CallResult::kRefused, "MissionReplaceRefused"},
      {false, ReplaceQuestResult::kNotEnoughDiamonds, "NotEnoughDiamond"},
      {true, CallResult::kRefused, "MissionReplaceRefused"},
      {true, ReplaceQuestResult::kNotEnoughDiamonds, "NotEnoughDiamond"},
  };
  Play("server balance Diamond 500\ntap quest_button\nwait quests");
  for (const auto& [paid, result, key] : cases) {
    if (paid && Get<QuestParser>().CanRefreshTaskForFree()) {
      // The day's free swap, taken, so that the next one is paid.
      Play("tap quest_row[0]/refresh\ntap free_refresh/confirm");
      ASSERT_TRUE(driver_.WaitUntil([&] { return !Get<QuestParser>().CanRefreshTaskForFree(); }));
    }
    Play(Format("server refuse ReplaceQuest {0}\ntap quest_row[0]/refresh", result));
    Play(paid ? "tap refresh_dialog/pay" : "tap free_refresh/confirm");
    Play(Format("wait simple_dialog\nexpect simple_dialog/content @{0}\ntap @ButtonConfirm\nwait no simple_dialog",
                key));
    EXPECT_EQ(Get<QuestParser>().CanRefreshTaskForFree(), !paid) << key;
  }
}

// A quest's claim whose answer was lost while the server paid: once the player has confirmed the connection panel, the
// row shows the quest done and the chest its points, as the server holds them, rather than offering the claim again to
// be refused. Nothing is sent again.
TEST_F(Quests, AClaimWhoseAnswerWasLostShowsTheQuestDone) {
  Play("server quest-progress 0 100000");
  Restart();
  Play("tap quest_button\nwait quest_row[0]/reward/ready\nallow \"ClaimQuestTask\"\nserver delay ClaimQuestTask 16");
  const auto calls = CallsDuring([&] {
    Play("tap quest_row[0]/reward\nwait network_panel/confirm 30\nwait 2\ntap network_panel/confirm\nwait 3");
  });
  EXPECT_EQ(std::ranges::count(calls, "ClaimQuestTask"), 1);
  Play("expect quest_row[0]/done\nexpect no quest_row[0]/reward/ready\nexpect quests/chest/progress/label \"10/40\"");
}

// The day's free swap, done by the server only after the re-read: the row still offers a free swap, and another tap
// would take 10 diamonds for it. It is not sent, but told to wait; the next re-read shows the free swap spent.
TEST_F(Quests, ASwapTappedWhileTheFreeOneIsUnsureIsNotSent) {
  Play("server balance Diamond 500");
  Restart();
  Play("tap quest_button\nwait quests\nallow \"ReplaceQuest\"\nserver delay ReplaceQuest 20");
  ASSERT_TRUE(Get<QuestParser>().CanRefreshTaskForFree());
  const auto calls = CallsDuring([&] {
    Play(R"(tap quest_row[0]/refresh
            tap free_refresh/confirm
            wait network_panel/confirm 30
            tap network_panel/confirm
            wait 1
            tap quest_row[1]/refresh
            tap free_refresh/confirm
            wait toast/@WriteStillBeingChecked
            wait 20)");
  });
  EXPECT_EQ(std::ranges::count(calls, "ReplaceQuest"), 1);
  EXPECT_FALSE(Get<QuestParser>().CanRefreshTaskForFree());
  EXPECT_EQ(Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Diamond), 500);
}

class QuestServer : public ServerTest {};

TEST_F(QuestServer, ReplacementsAreFreeOnceThenPaidByTheRowOrByOneAdADay) {
  player_.State<devserver::Wallet>().Diamonds = 25;
  const auto before = Call<GetQuestInfoCommand>();
  ASSERT_EQ(Count(before.Defines), 3);
  EXPECT_EQ(Call<ReplaceQuestCommand>({.QuestIndex = 1}).Result, 0);
  EXPECT_EQ(player_.State<devserver::Wallet>().Diamonds, 25);
  EXPECT_EQ(Call<ReplaceQuestCommand>({.QuestIndex = 1}).Result, 0);
  EXPECT_EQ(player_.State<devserver::Wallet>().Diamonds, 15);
  EXPECT_EQ(Call<ReplaceQuestCommand>({.IsAD = true, .QuestIndex = 2}).Result, 0);
  EXPECT_NE(Call<ReplaceQuestCommand>({.IsAD = true, .QuestIndex = 2}).Result, 0);
  EXPECT_NE(Call<ReplaceQuestCommand>({.QuestIndex = 2}).Result, 0);  // 20 is more than 15.
  const auto after = Call<GetQuestInfoCommand>();
  EXPECT_EQ(after.ReplaceCount, 2);
  EXPECT_EQ(after.WatchAdCount, 1);
  EXPECT_EQ(after.Defines[0].QuestID, before.Defines[0].QuestID);
  EXPECT_NE(Call<ReplaceQuestCommand>({.QuestIndex = 3}).Result, 0);
}

// A swap always brings a quest that the player hasn't got, of a type that the other two haven't; one that is refused,
// as a finished quest's is, spends neither the ad nor the diamonds.
TEST_F(QuestServer, AReplacementIsANewQuestAndARefusedOneSpendsNothing) {
  player_.State<devserver::Wallet>().Diamonds = 10'000;
  QuestDefineTable table;
  table.LoadShipped();
  const auto typeOf = [&](int questId) { return table.GetQuestDataById(questId)->QuestType; };
  for (int swap = 0; swap < 24; ++swap) {
    const auto before = Call<GetQuestInfoCommand>().Defines;
    const int slot = swap % 3;
    const auto answer = Call<ReplaceQuestCommand>({.IsAD = swap == 0, .QuestIndex = slot});
    ASSERT_EQ(answer.Result, 0);
    const auto after = Call<GetQuestInfoCommand>().Defines;
    EXPECT_EQ(At(after, slot).QuestID, answer.QuestID);
    EXPECT_NE(answer.QuestID, At(before, slot).QuestID) << "swap " << swap;
    for (int other = 0; other < 3; ++other) {
      EXPECT_TRUE(other == slot || typeOf(At(after, other).QuestID) != typeOf(answer.QuestID)) << "swap " << swap;
    }
    Wait(1);
  }
  Wait(24 * 3600);
  server_.RunScriptCommand("quest-progress", {"1", "100000"});
  const int diamonds = player_.State<devserver::Wallet>().Diamonds;
  EXPECT_NE(Call<ReplaceQuestCommand>({.IsAD = true, .QuestIndex = 1}).Result, 0);
  EXPECT_NE(Call<ReplaceQuestCommand>({.QuestIndex = 1}).Result, 0);
  const auto quests = Call<GetQuestInfoCommand>();
  EXPECT_EQ(quests.WatchAdCount, 0);
  EXPECT_EQ(quests.ReplaceCount, 0);
  EXPECT_EQ(player_.State<devserver::Wallet>().Diamonds, diamonds);
  EXPECT_EQ(Call<ReplaceQuestCommand>({.IsAD = true, .QuestIndex = 2}).Result, 0);
}

// The damage quest counts the total damage that the battle's result shows: all the life that the opponent lost, in
// the rows and in the closing duel, rather than the heroes' own blows, of which each hero's achievements keep count.
TEST_F(QuestServer, TheDamageQuestCountsTheTotalDamageOfTheBattlesResult) {
  player_.State<devserver::Wallet>().Diamonds = 10'000;
  QuestDefineTable table;
  table.LoadShipped();
  const auto damageSlot = [&] {
    const auto quests = Call<GetQuestInfoCommand>().Defines;
    const auto found = std::ranges::find(quests, QuestTaskType::TotalDamage, [&](const QuestInfo& quest) {
      return table.GetQuestDataById(quest.QuestID)->QuestType;
    });
    return found == quests.end() ? -1 : static_cast<int>(found - quests.begin());
  };
  for (int swap = 0; swap < 30 && damageSlot() < 0; ++swap) {
    ASSERT_EQ(Call<ReplaceQuestCommand>({.QuestIndex = 2}).Result, 0);
    Wait(1);
  }
  const int slot = damageSlot();
  ASSERT_GE(slot, 0);

  devserver::Realm& realm = server_.GetRealm();
  const devserver::Contender player = devserver::MakePlayer(player_);
  devserver::BattleSetup setup{.GameMode = GameMode::NormalGame};
  setup.Loadouts = {player.Loadout, devserver::MakeComputer(realm, 0).Loadout};
  devserver::Battle battle(devserver::RulebookOf(realm), setup, 1);
  battle[1].State.TotalDamage = 1500;
  battle.ClosingDuel = 138;
  battle[0].Deeds[{player.Loadout.Deck.Heroes.at(0).HeroID, HeroAchievementType::Damage}] = 1320;
  battle.Outcome = BattleResult::Win;
  devserver::PayBattleAward(player_, battle, 0, 1);

  const auto& award = player_.State<devserver::BattleTally>().Unclaimed;
  ASSERT_EQ(award.size(), 1u);
  EXPECT_EQ(award[0].OtherInfo.TotalDamage, 1638);
  EXPECT_EQ(At(Call<GetQuestInfoCommand>().Defines, slot).QuestProgress, 1638);
}

TEST_F(QuestServer, ClaimsAreCheckedAndTheGiftsEndTheirCycleAtMinusOne) {
  EXPECT_NE(Call<ClaimQuestTaskCommand>({.ClaimIndex = 0}).Result, 0);
  EXPECT_NE(Call<ClaimQuestChestCommand>().Result, 0);
  const auto first = Call<ClaimDailyGiftByOrderCommand>();
  EXPECT_EQ(first.ClaimIndex, 0);
  EXPECT_NE(Call<ClaimDailyGiftByOrderCommand>().Result, 0);  // The second waits.
  Wait(30 * 60);
  EXPECT_EQ(Call<ClaimDailyGiftByOrderCommand>().ClaimIndex, 1);
  Wait(120 * 60);
  const auto third = Call<ClaimDailyGiftByOrderCommand>();
  EXPECT_EQ(third.Result, 0);
  EXPECT_EQ(third.ClaimIndex, -1);
  EXPECT_NE(Call<ClaimDailyGiftByOrderCommand>().Result, 0);
  const auto gifts = Call<GetDailyGiftInfoCommand>();
  EXPECT_EQ(gifts.ClaimIndex, -1);
  const auto quests = Call<GetQuestInfoCommand>();
  EXPECT_GT(quests.ChestProgress, 0);
  EXPECT_EQ(quests.ChestProgress, third.QuestProgress);
}

}  // namespace
}  // namespace zandrel
