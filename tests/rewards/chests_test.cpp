/*
 * Follows a reward chest from its fee formula, through the server's commands for starting,
 * reserving and claiming it, to the lobby's chest row and dialog. The fee is tested by calling it
 * directly; the ChestServer tests send commands and move time with Wait; the ChestRow tests play
 * scripts of taps and compare what the lobby shows with the server's wallet. Many expected times
 * and prices derive from the Silver chest's 3 hours and 18 diamonds. A lobby test has to hand out
 * its chests and refresh the row before it taps a slot.
 */
#include <gmock/gmock.h>

#include "app/model/analytics.h"
#include "devserver/app/wallet.h"
#include "devserver/rewards/awards.h"
#include "heroes/model/player_heroes.h"
#include "lobby/currency_bar_facade.h"
#include "net/protocols/rewards/fire_chests.h"
#include "net/protocols/store/chest_store.h"
#include "rewards/model/chest_tables.h"
#include "store/chests/chest_contents.h"
#include "store/chests/chest_facade.h"
#include "tests/support/lobby_test.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

constexpr int kHour = 3600;

// The fee is the full price times the share of time left, rounded up: half of the hour costs 30 of
// 60, and a single second still costs 1. It stays between 0 and the full price, so -5 seconds give
// 0 and 27 hours (97200) give 60.
TEST(ChestFee, FallsWithTheTimeLeftAndRoundsUp) {
  for (const auto& [left, fee] : {std::pair{3600, 60}, {1800, 30}, {1, 1}, {0, 0}, {-5, 0}, {3601, 60}, {97200, 60}})
    EXPECT_EQ(GetRemainingChestFee(left, kHour, 60), fee) << left;
  // A chest with no duration costs nothing, where the share of time left would divide by zero.
  EXPECT_EQ(GetRemainingChestFee(5, 0, 60), 0);
}

// A silver chest takes 3 hours or 18 diamonds.
class ChestServer : public ServerTest {
 protected:
  // Fills slots 0 and 1; slot 2 stays empty, and the tests use it for a refusal.
  ChestServer() { server_.RunScriptCommand("chest", {"Silver", "Silver"}); }

  // The helpers return the server's result code, where 0 means accepted and anything else refused.
  int Start(int slot) { return Call<OpenChestCommand>({.SlotID = slot}).Result; }
  int Reserve(int slot) { return Call<ReserveChestCommand>({.SlotID = slot}).Result; }
  int Claim(int slot, bool pays = false) {
    return Call<ClaimChestCommand>({.SlotID = slot, .OpenLockedChest = pays}).Result;
  }
  int SecondsLeft(int slot) { return Call<GetChestSlotInfoCommand>().ChestSlots.at(slot).RemainSeconds; }
  devserver::Wallet& Wallet() { return player_.State<devserver::Wallet>(); }
};

// Refused in turn: an empty slot, a slot past the last, a second chest while one counts down, and
// an early claim, plain or by advertisement.
TEST_F(ChestServer, OneChestCountsDownAtATimeAndIsPaidOnceWhenDone) {
  EXPECT_NE(Start(2), 0);
  EXPECT_NE(Start(4), 0);
  EXPECT_EQ(Start(0), 0);
  EXPECT_NE(Start(1), 0);
  EXPECT_NE(Claim(0), 0);
  EXPECT_NE(Call<ClaimChestWithAdCommand>({.SlotID = 0}).Result, 0);

  Wait(3 * kHour);
  // Read before both claims, so that the range of 50 to 70 credits also shows that the refused
  // second claim paid nothing.
  const int credits = Wallet().Balance(CurrencyType::Credit);
  EXPECT_EQ(Claim(0), 0);
  EXPECT_NE(Claim(0), 0);
  EXPECT_THAT(Wallet().Balance(CurrencyType::Credit) - credits, testing::AllOf(testing::Ge(50), testing::Le(70)));
}

// Of the 4 hours waited, the first chest takes 3 and the reserved one has run for the last, which
// leaves 2 of its 3 hours.
TEST_F(ChestServer, AReservedChestStartsWhenTheOtherEndedAndNeedsTheTicket) {
  Start(0);
  EXPECT_NE(Reserve(1), 0);
  server_.ApplyAccountState("season-ticket");
  EXPECT_EQ(Reserve(1), 0);
  Wait(4 * kHour);
  EXPECT_EQ(SecondsLeft(1), 2 * kHour);
}

// Half of 3 hours is 5400 seconds and half of 18 diamonds is 9. Slot 1 was never started: paying
// opens a waiting chest even while slot 0 counts down, and 8 diamonds are one too few.
TEST_F(ChestServer, TheAcceleratorHalvesTimeAndPrice) {
  devserver::GrantAwards(player_, {MakeAward(CommonAwardType::ChestAccelerator, 0, 100)});
  Start(0);
  EXPECT_EQ(SecondsLeft(0), 3 * kHour / 2);
  server_.RunScriptCommand("balance", {"Diamond", "8"});
  EXPECT_NE(Claim(1, true), 0);
  server_.RunScriptCommand("balance", {"Diamond", "9"});
  EXPECT_EQ(Claim(1, true), 0);
  EXPECT_EQ(Wallet().Balance(CurrencyType::Diamond), 0);
}

class ChestRow : public LobbyTest {
 protected:
  void Give(const std::string& kinds) {
    Play("server chest " + kinds);
    Get<ChestFacade>().RefreshAllChestSlotWithProtocol();
  }
};

// Cards are summed over all heroes because the chest may give them to any. The currency bar has to
// end at the server's balances, after the payment as well as the credits won.
TEST_F(ChestRow, WhatAChestHeldReachesTheHeroesAndTheCurrencyBar) {
  const auto countCards = [] {
    int cards = 0;
    for (const HeroState& hero : Get<GetPlayerAllHeroesInfoLocalModel>().GetAllHeroStates()) cards += hero.CurrentExp;
    return cards;
  };
  const int cardsBefore = countCards();
  Give("Gold");
  Play(R"(tap chest_slot[0]
          tap chest_info/start
          tap chest_slot[0]
          tap chest_info/pay
          tap skip_rewards
          tap reward_list/confirm
          wait 5)");
  EXPECT_EQ(countCards() - cardsBefore, 14);
  const auto& wallet = Server().Player().State<devserver::Wallet>();
  for (const CurrencyType type : {CurrencyType::Credit, CurrencyType::Diamond})
    EXPECT_EQ(Get<CurrencyBarFacade>().GetCurrentDisplayCurrency(type), wallet.Balance(type));
}

// With 150 of 180 minutes gone, the price is 18 * 30 / 180 = 3, and the advertisement is offered,
// which it was not at the start. The last 30 minutes close the open dialog without a tap.
TEST_F(ChestRow, ADialogFollowsItsCountdownAndClosesAtTheEnd) {
  Give("Silver");
  Play(R"(tap chest_slot[1]
          expect no chest_info
          tap chest_slot[0]
          tap chest_info/start
          tap chest_slot[0]
          expect chest_info/pay/price "18"
          expect no chest_info/ad_offer
          server clock 150m
          wait chest_info/ad_offer
          expect chest_info/pay/price "3")");
  // One chest is counting down at this point, so pausing leaves exactly one notification.
  Get<ChestFacade>().StartOnPauseProcess();
  EXPECT_EQ(Count(DeviceServiceRecord::Current().Notifications), 1);
  Play("server clock 30m\nwait no chest_info\nexpect chest_slot[0]/@LobbyChestCanOpen");
}

// The server's clock falls behind the game's, or runs ahead of it, while a chest counts down: the dialog's price is
// what the server takes, however long the server then counts, and never above the chest's whole price.
TEST_F(ChestRow, OpenNowCostsWhatTheServerTakesWhenItsClockFallsBehindOrRunsAhead) {
  // Prices follow the server's view of the time left. In the first case 2 hours pass and the
  // server then falls back 1, so it sees 2 of 3 hours left: 18 * 2 / 3 = 12. A day behind would
  // exceed the whole duration and is held at 18.
  const struct {
    const char* Steps;
    const char* Price;
    const char* Undo;
  } cases[] = {{"server clock 2h\nserver skew -1h", "12", "server skew 1h"},
               {"server skew -1d", "18", "server skew 1d"},
               {"server clock 1h\nserver skew 1h", "6", "server skew -1h"},
               {"server skew 150m", "3", "server skew -150m"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Steps);
    Give("Silver");
    Play("tap chest_slot[0]\ntap chest_info/start\nwait no chest_info\n" + std::string(each.Steps));
    Get<ChestFacade>().RefreshAllChestSlotWithProtocol();
    const int diamonds = Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Diamond);
    Play("tap chest_slot[0]\nexpect chest_info/pay/price \"" + std::string(each.Price) +
         "\"\ntap chest_info/pay\ntap skip_rewards\ntap reward_list/confirm\nwait 2");
    EXPECT_EQ(diamonds - Server().Player().State<devserver::Wallet>().Balance(CurrencyType::Diamond),
              std::stoi(each.Price));
    // Each case shifts the clock relative to the last, so the skew has to be taken back before the
    // next chest starts.
    Play(each.Undo);
  }
}

// The accelerator lasts 100 seconds here. When it runs out, the open dialog closes by itself and
// the waiting chest in slot 1 returns from 1h 30m to its full 3h.
TEST_F(ChestRow, TheAcceleratorHalvesWaitingChestsUntilItEnds) {
  devserver::GrantAwards(Server().Player(), {MakeAward(CommonAwardType::ChestAccelerator, 0, 100)});
  Give("Silver Silver");
  Play(R"(expect chest_slot[1]/total_time "1h 30m"
          tap chest_slot[0]
          tap chest_info/start
          tap chest_slot[1]
          expect chest_info/pay/price "9"
          expect no chest_info/reserve
          server clock 100s
          wait no chest_info
          expect no chest_row/accelerator
          expect chest_slot[1]/total_time "3h")");
}

// After each refusal the same slot is used again, which proves that the chest is still there. The
// refusal given the number 3 reads as UnknownFailed, the plain ones as GetFailed.
TEST_F(ChestRow, ARefusalIsExplainedAndCostsNoChest) {
  Give("Silver");
  Play(R"(server refuse OpenChest
          tap chest_slot[0]
          tap chest_info/start
          expect @GetFailed
          tap simple_dialog/confirm
          tap chest_slot[0]
          tap chest_info/start
          server refuse ClaimChest 3
          tap chest_slot[0]
          tap chest_info/pay
          expect @UnknownFailed
          tap simple_dialog/confirm
          server clock 3h
          wait chest_slot[0]/@LobbyChestCanOpen
          server refuse ClaimChest
          tap chest_slot[0]
          expect @GetFailed
          tap simple_dialog/confirm
          tap chest_slot[0]
          wait chest_burst)");
}

// The three Gold chests take slots 0 to 2, so the first win lands in slot 3 and the second finds
// no room.
TEST_F(ChestRow, AWinFillsTheLastSlotAndThenSaysThatAllAreFull) {
  Give("Gold Gold Gold");
  const char* const win =
      "tap lobby/battle\nwait intro\nwait no intro\nserver battle surrender opponent\n"
      "wait battle_result/currency\n";
  Play(win);
  Play("expect battle_result/chest\ntap battle_result/exit");
  SettleInLobby();
  Play("expect chest_slot[3]/total_time \"3h\"");
  Play(win);
  Play("expect battle_result/chest_is_full\nexpect no battle_result/chest");
}

// A win whose result can't be kept, the player's folder being read-only as the battle ends, is told as such; once the
// folder can be written, Try Again shows the result, paid once, and the way back to the lobby with its chest.
TEST_F(ChestRow, AWinWhoseResultCantBeSavedShowsItOnceItCan) {
  Play(R"(allow "Permission denied"
          tap lobby/battle
          wait intro
          wait no intro
          folder readonly
          server battle surrender opponent
          wait connection_failed/@CannotSaveTitle
          folder writable
          tap connection_failed/confirm
          wait battle_result/chest
          tap battle_result/exit)");
  SettleInLobby();
  Play("expect chest_slot[0]/total_time \"3h\"\nserver expect ClaimBattleAward 2");
}

// The whole part of an odd is a certain number of cards and the fraction a chance: 2.5 gives
// Legendary x2 and, in the fire chest, Legendary? for the remaining half. The hero pool lists no
// such chance for a rarity that already has certain cards. Rows run from the rarest down.
TEST_F(ChestRow, OddsAreListedAsCertainCardsAndChances) {
  const auto describe = [](const ChestContents& contents) {
    std::string text;
    for (const RewardSlotData& row : contents.Guaranteed) text += Format("{0} x{1}, ", row.Title, row.Amount);
    for (const RewardSlotData& row : contents.Chances) text += row.Title + "?, ";
    return text + contents.CreditsText;
  };
  const auto& builder = Get<ChestContentsBuilder>();
  const std::vector<float> odds = {0, 1, 0.4f, 2.5f};
  EXPECT_EQ(describe(builder.Build(FireChestRankProbDefine{.HeroProb = odds})),
            "Legendary x2, Rare x1, Legendary?, Epic?, ");
  HeroPoolChestStoreDefine pool;
  pool.HeroProb = odds;
  EXPECT_EQ(describe(builder.Build(pool)), "Legendary x2, Rare x1, Epic?, 0");
  EXPECT_EQ(describe(builder.Build(Get<ChestDefineTable>().GetDefine(ChestName::Gold, 1))),
            "Rare x2, Arcane?, 135 - 185");

  // Looking at a hero's details and closing them leaves the purchase dialog usable, and paying
  // runs the callback once and closes it.
  pool.ChestID = static_cast<int>(ChestName::OdinHeroes);
  pool.Heroes = {10011, 10012, 10013, 41001, 20011};
  int purchases = 0;
  Get<ChestFacade>().SetUpHeroPoolChestInfo(pool, 300, ChestInfoType::Purchase, [&] { ++purchases; });
  Play("shot hero-pool\ntap hero_pool/avatar[0]\ntap hero_detail/close\ntap chest_info/pay\nexpect no chest_info");
  EXPECT_EQ(purchases, 1);
}

}  // namespace
}  // namespace zandrel
