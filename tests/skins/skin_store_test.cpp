#include <gtest/gtest.h>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "devserver/app/wallet.h"
#include "devserver/skins/battle_skins.h"
#include "framework/framework_modules.h"
#include "heroes/model/hero_skins.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "skins/model/skin_store.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum SkinStoreType;

constexpr int kHero = 10011;

class SkinStoreTest : public ServerTest {
 protected:
  SkinStoreTest() {
    LocalizationModule(*kernel_);
    kernel_->BindEach<GameDateTimeRegulator, TimeUnitParser, GetHeroSkinDefineProtocolModel,
                      GetPlayerHeroSkinProtocolModel>();
    SkinModelModule(*kernel_);
    SkinStoreModelModule(*kernel_);
    Clock().Sync(player_.Now());
  }

  GameDateTimeRegulator& Clock() { return kernel_->Get<GameDateTimeRegulator>(); }
  SkinStoreParser& Parser() { return kernel_->Get<SkinStoreParser>(); }
  GetSkinStoreDefineProtocolModel& Defines() { return kernel_->Get<GetSkinStoreDefineProtocolModel>(); }
  std::string In(double seconds) { return devserver::TimeText(player_.Now().AddSeconds(seconds)); }

  PurchaseSkinResultPackage Buy(SkinStoreType kind, int goodsId, std::string payload = "") {
    return Call<PurchaseSkinCommand>({.SkinType = kind, .SkinGoodsID = goodsId, .Payload = std::move(payload)});
  }
};

// A card goods whose object id is the hero's, and a second goods of the hero's skin in a later group, must not stand
// in for the first hero goods: price, time and purchase come from that one alone.
TEST_F(SkinStoreTest, AHeroSkinHasOneGoodsForItsPriceTimeAndPurchase) {
  kernel_->Get<GetHeroSkinDefineProtocolModel>().RecordDefines(
      {{kHero, 1, ObtainWayType::ToStore}, {kHero, 2, ObtainWayType::ToSeasonPass}});
  Defines().RecordDefines({.Defines = {{3, 0, 31, HeroSkin, kHero, 1, {CurrencyType::Credit, 900}},
                                       {1, 0, 11, PokerSkin, kHero, 1, {CurrencyType::SkinCoin, 5}},
                                       {2, 0, 21, HeroSkin, kHero, 1, {CurrencyType::Diamond, 300}},
                                       {4, 0, 41, HeroSkin, kHero, 2, {CurrencyType::Diamond, 10}}},
                           .TimeLimitedGroups = {{2, In(10)}}});
  const SkinStoreDefine* goods = Parser().FindHeroSkinStoreDefine(kHero, 1);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->SkinGoodsID, 21);
  EXPECT_FALSE(Parser().IsHeroSkinExpired(kHero, 1));
  EXPECT_EQ(Parser().GetHasTimeLimitGroupIDs(HeroSkin), std::vector{2});
  // The season pass's skin is never listed, so it lights no dot that no look could put out.
  EXPECT_EQ(Parser().GetNoTimeLimitGroupIDs(HeroSkin), std::vector{3});
  EXPECT_TRUE(Parser().HasNewSkin(HeroSkin));
  kernel_->Get<SeenSkinTxtModel>().RecordSeenSkin(Defines().GetDefine(21));
  kernel_->Get<SeenSkinTxtModel>().RecordSeenSkin(Defines().GetDefine(31));
  EXPECT_FALSE(Parser().IsNewSkin(Defines().GetDefine(41)));
  EXPECT_FALSE(Parser().HasNewSkin(HeroSkin));

  // The group's time is up at its end exactly, for the listing and the expiry alike.
  Wait(9.5);
  Clock().Sync(player_.Now());
  EXPECT_FALSE(Parser().IsSkinGroupExpired(2));
  EXPECT_EQ(Parser().GetHasTimeLimitGroupIDs(HeroSkin), std::vector{2});
  Wait(0.5);
  Clock().Sync(player_.Now());
  EXPECT_TRUE(Parser().IsSkinGroupExpired(2));
  EXPECT_TRUE(Parser().IsHeroSkinExpired(kHero, 1));
  EXPECT_TRUE(Parser().GetHasTimeLimitGroupIDs(HeroSkin).empty());
}

TEST_F(SkinStoreTest, TheServerChargesWholeUnitsOnceAndRefusesWhatIsOwnedOrEnded) {
  const auto wallet = [this]() -> devserver::Wallet& { return player_.State<devserver::Wallet>(); };
  wallet().SkinCoins = 250;
  wallet().Vouchers = 600;
  const int diamonds = wallet().Diamonds;

  const PurchaseSkinResultPackage coins = Buy(PokerSkin, 101);  // 99.9 skin coins
  EXPECT_EQ(coins.Result, 0);
  ASSERT_EQ(coins.AppliedAwards.size(), 1u);
  EXPECT_EQ(wallet().SkinCoins, 151);
  EXPECT_TRUE(devserver::OwnsPokerSkin(player_, 1));
  EXPECT_NE(Buy(PokerSkin, 101).Result, 0);
  EXPECT_EQ(wallet().SkinCoins, 151);

  EXPECT_NE(Buy(SkillBoard, 101).Result, 0);            // Not what the goods is.
  EXPECT_EQ(Buy(PokerSkin, 201, "Voucher").Result, 0);  // 4.99 dollars
  EXPECT_EQ(wallet().Vouchers, 101);
  EXPECT_EQ(wallet().Diamonds, diamonds);

  Wait(3 * 24 * 3600);
  wallet().Add(CurrencyType::Diamond, 500);
  EXPECT_NE(Buy(SkillBoard, 202).Result, 0);  // The sale has ended.
  EXPECT_EQ(wallet().Diamonds, diamonds + 500);
}

}  // namespace
}  // namespace zandrel
