// The Skin tab as a player taps through it in the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "devserver/app/wallet.h"
#include "devserver/skins/battle_skins.h"
#include "engine/input/hit_test.h"
#include "engine/net/http_client.h"
#include "engine/scene/object.h"
#include "engine/widgets/text.h"
#include "framework/text/format.h"
#include "skins/model/skin_store.h"
#include "skins/store/skin_store_facade.h"
#include "tests/support/lobby_test.h"
#include "tests/support/thirty_goods.h"

namespace zandrel {
namespace {

class SkinStorePageTest : public LobbyTest {};

// A tap on a goods marks it seen and builds the page again: a page of thirty goods in three sections is built anew at
// once, in the same frame, from what the store holds then, each goods once. What it costs is the SkinStoreRebuild
// benchmark's.
TEST_F(SkinStorePageTest, ATapRebuildsAPageOfThirtyGoodsAtOnce) {
  Play("tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\ntap skin_store/skin_kinds/tab[1]");
  Play("wait skin_store/section[0]/goods[0]");
  Get<GetSkinStoreDefineProtocolModel>().RecordDefines(ThirtyCardSkins(100));
  Get<SkinStoreFacade>().OpenStore();
  Play("reveal skin_store/section[2]/goods[9]");

  for (int rebuild = 1; rebuild <= 3; ++rebuild) {
    SCOPED_TRACE(rebuild);
    Get<GetSkinStoreDefineProtocolModel>().RecordDefines(ThirtyCardSkins(100 * rebuild));
    Get<SkinStoreFacade>().OpenStore();
    EXPECT_EQ(FindWidgets("skin_store/section", Sight::AlsoScrolledAway).size(), 3u);
    const std::vector<Object*> page = FindWidgets("skin_store/section/goods", Sight::AlsoScrolledAway);
    ASSERT_EQ(page.size(), 30u);
    for (int goods = 0; goods < 30; ++goods) {
      EXPECT_EQ(page[goods]->Find("amount")->Get<Text>()->GetText(), std::to_string(100 * rebuild + goods));
    }
  }
  EXPECT_EQ(HttpClient::Shared().InFlight(), 0);
  Play("wait 0.5");
  EXPECT_EQ(FindWidgets("skin_store/section/goods", Sight::AlsoScrolledAway).size(), 30u);
  Play("reveal skin_store/section[2]/goods[9]");
}

// A card skin bought for skin coins whose answer is lost is never sent again, nor is the dollar purchase before it:
// what the player owns and has left is read back, and the page shows it. A refusal says that the purchase may be
// restored, and changes nothing.
TEST_F(SkinStorePageTest, ALostOrRefusedCoinPurchaseIsReadBackNotSentAgain) {
  Play("server balance SkinCoin 500\nserver balance Voucher 1000");
  Restart();
  Play("tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\ntap skin_store/skin_kinds/tab[1]");
  const auto purchases = [this] { return std::ranges::count(Server().RequestedPaths(), "PurchaseSkin"); };
  const auto buy = [this](int section) {
    const std::string goods = "skin_store/section[" + std::to_string(section) + "]/goods[0]";
    Play("wait " + goods + "\ntap " + goods + "\nwait purchase_skin\ntap purchase_skin/purchase");
  };
  const auto wallet = [this]() -> devserver::Wallet& { return Server().Player().State<devserver::Wallet>(); };

  buy(0);  // 4.99 dollars, paid in vouchers
  Play("wait item_reward/continue\ntap item_reward/continue\nwait no item_reward");
  EXPECT_EQ(wallet().Balance(CurrencyType::Voucher), 501);

  Play("server refuse PurchaseSkin");
  buy(1);
  // Skin coins not taken are no payment to restore.
  Play("wait simple_dialog/@PurchaseFailed\ntap simple_dialog/confirm\nwait no simple_dialog");
  Play("tap purchase_skin/close\nwait no purchase_skin");

  Play("server fail PurchaseSkin");
  const std::vector<std::string> calls = CallsDuring([&] {
    buy(1);
    Play("wait connection_failed\ntap connection_failed/confirm\nwait no connection_failed\nwait 0.5");
  });
  EXPECT_NE(std::ranges::find(calls, "GetBattleSkinInfo"), calls.end());
  Play("expect no purchase_skin\nexpect skin_store/section[1]/goods[0]/price");
  EXPECT_EQ(purchases(), 3);

  buy(1);
  Play("wait item_reward/continue\ntap item_reward/continue\nwait no item_reward");
  Play("wait skin_store/section[1]/goods[0]/owned");
  EXPECT_EQ(purchases(), 4);
  EXPECT_TRUE(devserver::OwnsPokerSkin(Server().Player(), 1));
  EXPECT_EQ(wallet().Balance(CurrencyType::SkinCoin), 401);
  EXPECT_EQ(wallet().Balance(CurrencyType::Voucher), 501);
}

// Once the last new goods has been looked at, the store's Skin tab loses its dot too.
TEST_F(SkinStorePageTest, TheLastNewGoodsLookedAtPutsOutTheStoresDots) {
  Play("tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\ntap skin_store/skin_kinds/tab[1]");
  Play("wait skin_store/section[0]/goods[0]");
  Get<GetSkinStoreDefineProtocolModel>().RecordDefines({.Defines = {{.GroupID = 1,
                                                                     .SkinGoodsID = 1,
                                                                     .SkinType = SkinStoreType::PokerSkin,
                                                                     .SkinID = 2,
                                                                     .Payment = {CurrencyType::SkinCoin, 99}}}});
  Get<SkinStoreFacade>().OpenStore();
  Play("tap lower_bar/tab[1]\nwait main_bag\ntap lower_bar/tab[0]\nwait skin_store/section[0]/goods[0]/new");
  Play("expect store_tags/tab[2]/dot");
  Play("tap skin_store/section[0]/goods[0]\nwait purchase_skin\ntap purchase_skin/close\nwait no purchase_skin");
  Play("expect no skin_store/section[0]/goods[0]/new\nexpect no store_tags/tab[2]/dot");
}

// A card skin's dialog shows its five cards, and a skill board's the board on its own wide place; the skin coins left
// stand beside the dialog, not over the store's tabs behind it.
TEST_F(SkinStorePageTest, EachKindOfSkinShowsItsOwnPreviewAndTheCoinsClearOfTheTabs) {
  const auto rectOf = [this](const std::string& path) { return *VisibleRect(driver_.WaitFor(path)); };
  Play("tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin");
  for (const auto& [tab, shown, hidden] :
       {std::tuple{"1", "poker_preview", "board_preview"}, std::tuple{"2", "board_preview", "poker_preview"}}) {
    Play(Format("tap skin_store/skin_kinds/tab[{0}]\ntap skin_store/section[0]/goods[0]\nwait purchase_skin", tab));
    Play(Format("wait purchase_skin/{0}\nexpect no purchase_skin/{1}\nwait remain_skin_coin\nwait 1", shown, hidden));
    const Rect coins = rectOf("remain_skin_coin");
    for (int tag = 0; tag < 3; ++tag) {
      EXPECT_TRUE(coins.Intersect(rectOf(Format("store_tags/tab[{0}]", tag))).IsEmpty()) << tab << " over tab " << tag;
    }
    EXPECT_TRUE(coins.Intersect(rectOf("purchase_skin/frame")).IsEmpty()) << tab;
    if (std::string(tab) == "2") {
      const Object& place = driver_.WaitFor("purchase_skin/board_preview/board_place");
      ASSERT_EQ(Count(place.Children()), 1);
      EXPECT_EQ(*VisibleRect(*place.Children().front()), *VisibleRect(place)) << "the board fills its place";
      EXPECT_GT(VisibleRect(place)->Size().x, 3 * VisibleRect(place)->Size().y / 2) << "a board is wide";
    }
    Play("tap purchase_skin/close\nwait no purchase_skin\nexpect no remain_skin_coin");
  }
}

// The store's goods carry no result, so an empty answer is kept as any other: the tab stays bare after a restart, and
// asks again only once the defines' version has changed.
TEST_F(SkinStorePageTest, AnEmptyStockIsKeptUntilTheDefinesChange) {
  const auto openCardSkins = [this] {
    Play("tap @LobbyMenuStore\nwait season_pass\ntap store_tags/@StoreTagsSkin\nwait skin_store/skin_kinds");
    Play("tap skin_store/skin_kinds/tab[1]\nwait 0.5");
  };
  Play("server state skin-store-empty\nserver state old-defines");
  Restart();
  openCardSkins();
  Play("expect no skin_store/section");

  const std::vector<std::string> calls = CallsDuring([&] {
    Restart();
    openCardSkins();
  });
  EXPECT_EQ(std::ranges::find(calls, "GetSkinStoreDefine"), calls.end());
  Play("expect no skin_store/section");

  Play("server state old-defines");
  Restart();
  openCardSkins();
  Play("expect skin_store/section[1]/goods[0]");
}

}  // namespace
}  // namespace zandrel
