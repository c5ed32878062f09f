// The rotating-stock store's screen and purchase, played in the lobby against the local server's event store, whose
// slots are: 0 a hero (99.9 coins, 3 a period), 1 a chest, 2 credits (twice), 3 an emoticon, 4 event coins for
// credits, 5 diamonds, 6 a hero for 400.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/cooling_store_observer.h"
#include "devserver/app/wallet.h"
#include "devserver/heroes/heroes.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "lobby/currency_bar_facade.h"
#include "store/cooling/cooling_store_presenters.h"
#include "tests/support/lobby_test.h"
#include "tests/support/thirty_goods.h"

namespace zandrel {
namespace {

class CoolingStoreScreenTest : public LobbyTest {
 protected:
  void SetUp() override {
    LobbyTest::SetUp();
    Play("server balance EventCoin 300");
    Restart();
    Open(CoolingStoreType::Event);
  }
  void Open(CoolingStoreType type) {
    Get<CoolingStoreObserver>().OpenCoolingStore(type);
    Play("wait cooling_store/goods/cooling_store_goods[0]\nwait 0.5");
  }
  void Confirm(int slot) {
    Play("tap cooling_store_goods[" + std::to_string(slot) +
         "]/goods\nwait purchase_dialog/buy\ntap purchase_dialog/buy");
  }
  int Purchases() { return static_cast<int>(std::ranges::count(Server().RequestedPaths(), "PurchaseEventStoreItem")); }
  int EventCoins() { return Server().Player().State<devserver::Wallet>().Balance(CurrencyType::EventCoin); }
};

// A refusal says why, and leaves the counts and the purse as they were.
TEST_F(CoolingStoreScreenTest, ARefusedPurchaseSaysWhyAndChangesNothing) {
  const struct {
    const char* Result;
    const char* Key;
  } refusals[] = {{"-4", "PurchasingUnavailableAlreadyOwned"}, {"-1", "PurchaseFailed"}, {"7", "PurchaseFailed"}};
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.Result);
    Play(std::string("server refuse PurchaseEventStoreItem ") + refusal.Result);
    Confirm(2);
    Play(std::string("wait simple_dialog/@") + refusal.Key + "\ntap simple_dialog/confirm\nwait no simple_dialog");
    Play("expect cooling_store_goods[2]/limit \"*2/2*\"\nexpect cooling_store");
  }
  EXPECT_EQ(EventCoins(), 300);
  EXPECT_EQ(Purchases(), 3);
}

// Short of coins or sold out, nothing is sent; 99 coins pay for 99.9.
TEST_F(CoolingStoreScreenTest, NothingIsSentForWhatCantBeBought) {
  Confirm(6);  // 400 of 300
  Play("wait @CreditIsNotSufficient\nwait no purchase_dialog");
  EXPECT_EQ(Purchases(), 0);

  Play("server balance EventCoin 99");
  Restart();
  Open(CoolingStoreType::Event);
  Confirm(0);
  Play("wait card_reward/continue\ntap card_reward/continue\nwait no card_reward\nwait 0.5");
  EXPECT_EQ(EventCoins(), 0);
  Play("expect cooling_store_goods[0]/limit \"*2/3*\"");

  Play("server balance EventCoin 300");
  Restart();
  Open(CoolingStoreType::Event);
  Play("expect cooling_store_goods[0]/goods/exp");
  for (int bought = 0; bought < 2; ++bought) {
    Confirm(0);
    Play("wait card_reward/continue\ntap card_reward/continue\nwait no card_reward\nwait 0.5");
  }
  // Sold out: its hero's experience bar goes, and a tap only says so.
  Play("expect cooling_store_goods[0]/goods/sold_out\nexpect cooling_store_goods[0]/limit \"*0/3*\"");
  Play("expect no cooling_store_goods[0]/goods/exp");
  Play("tap cooling_store_goods[0]/goods\nwait @GoodsSoldOutMsg\nexpect no purchase_dialog");
  EXPECT_EQ(Purchases(), 3);
}

// Once the rewards are in, a hero's tile counts the cards that were just bought; a store closed meanwhile stays closed.
TEST_F(CoolingStoreScreenTest, AHerosTileCountsTheCardsJustBought) {
  constexpr int kHero = 10012;
  const auto cardsShown = [&] { return TextOf(driver_.WaitFor("cooling_store_goods[0]/goods/exp")); };
  const auto cardsOwned = [&] { return Server().Player().State<devserver::HeroCollection>().Find(kHero)->CurrentExp; };
  const std::string before = cardsShown();
  EXPECT_EQ(before.substr(0, before.find('/')), std::to_string(cardsOwned()));
  Confirm(0);
  Play("wait card_reward/continue\ntap card_reward/continue\nwait no card_reward\nwait 0.5");
  const std::string after = cardsShown();
  EXPECT_EQ(after.substr(0, after.find('/')), std::to_string(cardsOwned())) << before;
  EXPECT_NE(after, before);

  Confirm(0);
  Play("wait card_reward/continue");
  Get<CoolingStorePresenter>().ClosePanel();  // As a failed refresh at the period's end closes it.
  Play("tap card_reward/continue\nwait no card_reward\nwait 0.5\nexpect no cooling_store");
}

// A purchase whose answer is lost is never sent again: the screen reads what the server did.
TEST_F(CoolingStoreScreenTest, ALostAnswerIsReadBackNotSentAgain) {
  Play("server fail PurchaseEventStoreItem");
  Confirm(2);
  Play("wait connection_failed\ntap connection_failed/confirm\nwait no connection_failed\nwait 0.5");
  EXPECT_EQ(Purchases(), 1);
  Play("expect cooling_store\nexpect cooling_store_goods[2]/limit \"*2/2*\"");
  Confirm(2);
  Play("wait item_reward/continue\ntap item_reward/continue\nwait no item_reward\nwait 0.5");
  Play("expect cooling_store_goods[2]/limit \"*1/2*\"");
  EXPECT_EQ(Purchases(), 2);
}

// The purchase dialog warns of a hero that can take no more experience.
TEST_F(CoolingStoreScreenTest, AHeroThatCantGrowIsWarnedOf) {
  const struct {
    const char* Hero;
    const char* Warning;
  } heroes[] = {{"10 0 5", "@StoreHeroLevelMaxInfo"}, {"9 1000000", "@StoreHeroExpMaxInfo"}, {"1 0", ""}};
  for (const auto& hero : heroes) {
    SCOPED_TRACE(hero.Hero);
    Play(std::string("server hero 10012 ") + hero.Hero);
    Restart();
    Open(CoolingStoreType::Event);
    Play("tap cooling_store_goods[0]/goods\nwait purchase_dialog/buy");
    Play(*hero.Warning ? std::string("expect purchase_dialog/warning ") + hero.Warning
                       : std::string("expect no purchase_dialog/warning"));
    Play("tap purchase_dialog/close\nwait no purchase_dialog");
  }
}

// A period that has ended on the device but not yet on the server opens the store into its time-up dialog, and
// again after each confirm until the server's period is over too.
TEST_F(CoolingStoreScreenTest, APeriodPastOnTheDeviceOpensIntoTheTimeUpDialog) {
  Play("tap cooling_store/close\nwait no cooling_store");
  Play("server cooling-store-ends Event 600\nserver skew -1h\nserver clock 20m");
  Get<CoolingStoreObserver>().OpenCoolingStore(CoolingStoreType::Event);
  Play("wait simple_dialog/@GuildStoreRemainTimesUpMsg\nexpect cooling_store/remain_time \"0*\"");
  Play("tap simple_dialog/confirm\nwait 1\nwait simple_dialog/@GuildStoreRemainTimesUpMsg");
  Play("server skew 1h\ntap simple_dialog/confirm\nwait 1\nexpect no simple_dialog\nexpect cooling_store");
}

// A purchase made as the server's period turns over reopens the store with the new period's stock, which the next
// purchase buys from by position.
TEST_F(CoolingStoreScreenTest, APurchaseAcrossThePeriodsEndBringsTheNewStock) {
  Play("expect cooling_store_goods[6]\nserver cooling-store-ends Event 30\nserver clock 31s");
  const std::vector<std::string> calls = CallsDuring([&] {
    Confirm(2);
    Play("wait item_reward/continue\ntap item_reward/continue\nwait no item_reward\nwait 0.5");
  });
  EXPECT_NE(std::ranges::find(calls, "GetEventStoreDefine"), calls.end());
  Play("expect cooling_store\nexpect cooling_store_goods[5]\nexpect no cooling_store_goods[6]");
}

// The shown balance is the account's, capped, and the capped currencies show their cap.
TEST_F(CoolingStoreScreenTest, BalancesShowWithinTheirCaps) {
  Play("server balance Materia 12000");
  Restart();
  Open(CoolingStoreType::Guild);
  Play("expect cooling_store/balances/cooling_store_currency/limited \"10000 / 10000\"");
  EXPECT_EQ(Get<CoolingStorePresenter>().GetCurrentDisplayCurrency(CurrencyType::Materia), 10000);
}

// What the currency bar shows of the store's coins while the store is open, the store shows too.
TEST_F(CoolingStoreScreenTest, TheBarsBalanceShowsInTheOpenStore) {
  Get<CurrencyBarFacade>().SetCurrency(CurrencyType::EventCoin, 120);
  Play("expect cooling_store/balances/cooling_store_currency/unlimited \"120\"");
  EXPECT_EQ(Get<CoolingStorePresenter>().GetCurrentDisplayCurrency(CurrencyType::EventCoin), 120);
}

// Opened from the lobby the screen stands under the currency bar, which stays in sight; opened from the country
// event's screen it covers that screen whole, so that no second bar with its own way back shows above its own.
TEST_F(CoolingStoreScreenTest, StandsUnderTheCurrencyBarOnlyInTheLobby) {
  // In the picture's pixels, from the top.
  const auto top = [](const char* target) { return ToPicture(FindWidgets(target).at(0)->Rect().WorldRect().max).y; };
  const auto bottom = [](const char* target) { return ToPicture(FindWidgets(target).at(0)->Rect().WorldRect().min).y; };
  EXPECT_GE(top("cooling_store"), bottom("currency_bar"));

  Play("tap cooling_store/close\nwait no cooling_store\ntap lobby_button\nwait register\ntap banner/store");
  Play("wait cooling_store/goods/cooling_store_goods[0]\nwait 0.5");
  EXPECT_EQ(top("cooling_store"), 0);
  EXPECT_FALSE(AimAt("register/close").Point) << "the event's way back shows above the store's";
  EXPECT_FALSE(AimAt("banner/info").Point);
  Play("tap cooling_store/close\nwait no cooling_store\ntap register/close\nwait no register");

  Open(CoolingStoreType::Guild);
  EXPECT_GE(top("cooling_store"), bottom("currency_bar"));
}

// Reopening after a purchase builds the whole grid again at once, in the same frame: thirty goods, each with its price
// and what is left of it, and none twice. What it costs is the CoolingStoreRebuild benchmark's.
TEST_F(CoolingStoreScreenTest, ThirtyGoodsAreBuiltAgainAtOnce) {
  Get<CoolingStoreDefineProtocolModel>().SetPackage(CoolingStoreType::Event, ThirtyCoolingGoods(100));
  const auto grid = [] { return FindWidgets("cooling_store/goods/cooling_store_goods", Sight::AlsoScrolledAway); };
  std::vector<Object*> before = grid();
  for (int build = 0; build < 3; ++build) {
    SCOPED_TRACE(build);
    Get<CoolingStorePresenter>().OpenPanel(CoolingStoreType::Event, false);
    const std::vector<Object*> built = grid();
    ASSERT_EQ(built.size(), 30u);
    for (int slot = 0; slot < 30; ++slot) {
      const Object& goods = *built[slot];
      EXPECT_EQ(std::ranges::count(before, &goods), 0) << "slot " << slot << " was not built again";
      EXPECT_EQ(goods.Find("price/amount")->Get<Text>()->GetText(), std::to_string(100 + slot));
      EXPECT_TRUE(MatchesPattern(goods.Find("limit")->Get<Text>()->GetText(), "*2/2*")) << "slot " << slot;
    }
    before = built;
  }
  Play("wait 0.5");
  EXPECT_EQ(grid().size(), 30u);
  Play("swipe 360 900 up 4000\nwait 1\nexpect cooling_store_goods[-1]/limit \"*2/2*\"");
}

TEST(CycleSoundDataTest, TwoClipsTakeTurns) {
  CycleSoundData sounds({SoundClip::GuildShop_1, SoundClip::GuildShop_2});
  EXPECT_EQ(sounds.Next(), SoundClip::GuildShop_1);
  EXPECT_EQ(sounds.Next(), SoundClip::GuildShop_2);
  EXPECT_EQ(sounds.Next(), SoundClip::GuildShop_1);
  EXPECT_EQ(CycleSoundData().Next(), SoundClip::None);
}

}  // namespace
}  // namespace zandrel
