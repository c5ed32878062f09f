// The store's sections as a player meets them: locks, free goods, the odds and the evolution store's opening.
#include <gmock/gmock.h>

#include "framework/text/format.h"
#include "net/protocols/store/daily_store.h"
#include "net/unheard_writes.h"
#include "store/model/store_goods.h"
#include "store/odds/chest_probability_model.h"
#include "tests/support/lobby_test.h"

namespace zandrel {
namespace {

class SectionsTest : public LobbyTest {
 protected:
  void OpenStore() { Play("tap @LobbyMenuStore\nwait season_pass"); }
};

// The local server's row: a free slot, then slots from levels 1, 1, 3, 5 and 8.
TEST_F(SectionsTest, DailySlotsLockByLevelButTheFreeOneNever) {
  OpenStore();
  Play(
      "reveal daily_specials/slot[5]\nexpect daily_specials/slot[0]/free_card\nexpect daily_specials/slot[1]/goods_card"
      "\nexpect daily_specials/slot[3]/locked_card\nexpect daily_specials/slot[5]/locked_card");
  EXPECT_TRUE(Get<GetDailyStoreInfoProtocolModel>().IsDailyStoreFirstGoodsNotSoldOut());
  Play(
      "expect store_tags/tab[0]/dot\nreveal daily_specials/slot[0]/free_card\ntap daily_specials/slot[0]/free_card\n"
      "tap purchase_dialog/buy\nwait no purchase_dialog");
  EXPECT_FALSE(Get<GetDailyStoreInfoProtocolModel>().IsDailyStoreFirstGoodsNotSoldOut());
  Play("wait 1\nexpect no store_tags/tab[0]/dot\nexpect daily_specials/slot[0]/sold_out @SoldOut");
}

// A purchase whose answer went unheard, done by the server late: while the store lies out of sight, the re-reads that
// settle it read nothing of the store's and build none of it; the player coming back to it reads it and sees the goods
// sold out.
TEST_F(SectionsTest, AStoreOutOfSightIsReadAndBuiltAgainOnlyAsThePlayerComesBackToIt) {
  OpenStore();
  Play(R"(reveal daily_specials/slot[0]/free_card
          tap daily_specials/slot[0]/free_card
          wait purchase_dialog/buy
          server late PurchaseDailyStoreGoods 20
          tap purchase_dialog/buy
          wait connection_failed 20
          tap connection_failed/confirm
          wait no connection_failed
          wait 1)");
  const Handle<Object> card = driver_.WaitFor("daily_specials/slot[0]/free_card");
  const auto count = [](const std::vector<std::string>& calls, std::string_view call) {
    return std::ranges::count(calls, call);
  };
  const std::vector<std::string> away = CallsDuring([&] { Play("tap @LobbyMenuLobby\nwait 40"); });
  EXPECT_GE(count(away, "GetPlayerCurrency"), 2);
  EXPECT_EQ(count(away, "GetDailyStoreInfo"), 0);
  EXPECT_EQ(count(away, "GetChestStore"), 0);
  EXPECT_FALSE(Get<UnheardWrites>().IsPending<PurchaseDailyStoreGoodsCommand>());
  EXPECT_TRUE(card) << "built again out of sight";
  const std::vector<std::string> back = CallsDuring([&] { Play("tap @LobbyMenuStore\nwait 1"); });
  EXPECT_EQ(count(back, "GetDailyStoreInfo"), 1);
  EXPECT_FALSE(card);
  Play("reveal daily_specials/slot[0]\nexpect daily_specials/slot[0]/sold_out @SoldOut");
}

TEST_F(SectionsTest, TheEvolutionStoreOpensAtItsArenaRankWithItsNoticeOnce) {
  OpenStore();
  Play("expect no evolve_store_entry\nexpect no evolve_store_unlock");
  Play("server trophies 400");
  Restart();
  Play(
      "tap @LobbyMenuStore\nwait evolve_store_unlock/confirm\ntap evolve_store_unlock/confirm\n"
      "reveal evolve_store_entry\nexpect evolve_store_entry");
  Play("tap @LobbyMenuLobby\nwait 1\ntap @LobbyMenuStore\nwait 1\nexpect no evolve_store_unlock");
}

// A stock whose reset has passed on the game clock but not yet on the server's comes again as it was: it is asked for
// once its cool-down is over, not every second, and with no notice of its expiry but the first.
TEST_F(SectionsTest, AnEvolutionStockAlreadyPastIsAskedForOnceAMinute) {
  Play("server trophies 400");
  Restart();
  Play("tap @LobbyMenuStore\nwait evolve_store_unlock/confirm\ntap evolve_store_unlock/confirm\nwait 1");
  const std::vector<std::string> calls = CallsDuring([&] { Play("server skew -1d\nserver clock 1d\nwait 125"); });
  for (const char* call : {"GetEvolveStoreState", "GetPlayerCurrency"}) {
    EXPECT_GE(std::ranges::count(calls, call), 2) << call;
    EXPECT_LE(std::ranges::count(calls, call), 4) << call;
  }
  Play("wait simple_dialog/@StoreExpiredInfo\ntap simple_dialog/confirm\nwait no simple_dialog");  // The store's day.
  Play("reveal evolve_store_entry\ntap evolve_store_entry\nwait evolve_store\nwait 65\nexpect no simple_dialog");
}

// The server's hero-pool chest: each group's chance is shared evenly among its heroes, and a common hero is certain.
TEST_F(SectionsTest, AHeroPoolChestsOddsShareEachGroupAmongItsHeroes) {
  OpenStore();
  using enum ChestProbabilityDetailContentType;
  const auto rows = Get<ChestProbabilityModel>().BuildRows(1, ChestName::ZeusHeroes, 25);
  std::vector<std::pair<ChestProbabilityDetailContentData, std::vector<float>>> groups;
  for (const ChestProbabilityDetailContentData& row : rows) {
    if (row.Type != RewardContent) {
      groups.push_back({row, {}});
    } else {
      ASSERT_FALSE(groups.empty());
      groups.back().second.push_back(row.Probability);
    }
  }
  ASSERT_FALSE(groups.empty());
  EXPECT_EQ(groups.back().first.Type, NormalTitle);
  EXPECT_FLOAT_EQ(groups.back().first.Probability, 1.f);
  for (const auto& [title, shares] : groups) {
    for (const float share : shares)
      EXPECT_FLOAT_EQ(share, title.Probability / static_cast<float>(shares.size())) << title.Title;
  }
  Play(
      "reveal chest_odds_button/open\ntap chest_odds_button/open\nwait chest_odds\ntap chest_odds/previous\n"
      "expect chest_odds/rank @ArenaRankNovicenQualifying\ntap chest_odds/previous\n"
      "expect chest_odds/rank @ArenaRankNovicenQualifying");
}

// The qualifying grounds have a page of their own, whose fire chests show their odds as the others do.
TEST_F(SectionsTest, EveryChestOfTheQualifyingGroundsShowsItsOdds) {
  OpenStore();
  Play(
      "reveal chest_odds_button/open\ntap chest_odds_button/open\nwait chest_odds\ntap chest_odds/previous\n"
      "expect chest_odds/rank @ArenaRankNovicenQualifying");
  const std::size_t chests = FindWidgets("chest_odds/chests/chest_button").size();
  ASSERT_GE(chests, 4u);
  for (std::size_t chest = 0; chest < chests; ++chest) {
    Play(
        Format("tap chest_odds/chests/chest_button[{0}]\nwait chest_odds_detail\ntap chest_odds_detail/close\n"
               "wait no chest_odds_detail",
               chest));
  }
}

}  // namespace
}  // namespace zandrel
