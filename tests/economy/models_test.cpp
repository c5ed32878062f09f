/*
 * Builds an economy kernel for each test and checks its tables and parsers in two ways. The
 * parameterised test walks the shipped tables once per language, following each reference from
 * rank to chest, reward, hero and icon. The other tests pin exact results, some on the shipped
 * tables and some on small tables written for the occasion. Captured log lines are part of the
 * result: several tests compare the whole log, so one extra or missing line fails them.
 */
#include <gtest/gtest.h>

#include "app/model/account_info.h"
#include "app/model/arena_icons.h"
#include "app/model/arena_standing.h"
#include "app/model/currencies.h"
#include "app/store_observer.h"
#include "framework/audio/clips.h"
#include "framework/localization/language.h"
#include "heroes/model/hero_tables.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_types.h"
#include "tests/support/economy_models.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_data_folder.h"

namespace zandrel {
namespace {

using Award = CommonAwardType;
using Lines = std::vector<std::string>;

// An empty sprite fails the first half, and one that is set but has no picture behind it fails the
// second.
bool IsDrawable(const Sprite& sprite) { return sprite && !sprite.IsMissing(); }

class EconomyTest : public testing::Test {
 protected:
  // The language is set before the tables load, so that whatever is read by language is already
  // the wanted one.
  explicit EconomyTest(Language language = Language::English) {
    LanguageSetting::SetLanguage(language);
    EconomyTestModule(kernel_);
    LoadEconomyTables(kernel_);
  }
  // The language is a static setting that outlives the kernel. Without this, a run in Thai would
  // leave Thai to later tests in the same process. It goes back to English, not to whatever was
  // set before.
  ~EconomyTest() override { LanguageSetting::SetLanguage(Language::English); }

  template <class T>
  T& Get() {
    return kernel_.Get<T>();
  }

  // The rows go under a one-word first line that names no columns, so values are matched by
  // position alone. Each call overwrites the same file, which is fine because the table is loaded
  // before the call returns; one test can build several tables in turn.
  template <class Table>
  Table TableOf(const std::string& rows) {
    const std::string path = AccountDataPath("table.csv");
    WriteWholeFile(path, "header\n" + rows);
    Table table;
    table.Load(path);
    return table;
  }

  // The folder and the log capture are declared before the kernel, so they exist when it is built
  // and are destroyed after it.
  TempDataFolder folder_;
  LogCapture log_;
  Kernel kernel_;
};

class ShippedEconomyTest : public testing::WithParamInterface<Language>, public EconomyTest {
 protected:
  // GetParam is static in GoogleTest and set before the fixture is constructed, which is why the
  // base can already receive it here.
  ShippedEconomyTest() : EconomyTest(GetParam()) {}

  void ExpectShowable(const StandardCommonAwardData& award) {
    EXPECT_TRUE(IsDrawable(Get<CommonAwardObserver>().GetAwardIcon(award))) << award.ItemId;
    EXPECT_NE(Get<CommonAwardObserver>().GetAwardName(award), "") << award.ItemId;
  }

  // Takes one chest through each table that its ids point to. A hero or arcane id of kNoAward
  // means the chest has none, and that table is then not asked.
  void FollowChest(const ChestDefineData& chest) {
    ExpectShowable({Award::Chest, chest.Id, 1});
    // The text itself isn't compared. The call is made for its side effects: an exception fails
    // the test here, a logged line fails it at the final log check.
    Get<ChestCreditAwardDefineTable>().GetCreditRangeText(chest.AwardIdOf(Award::Credit));
    if (const int id = chest.AwardIdOf(Award::Hero); id != ChestDefineData::kNoAward) {
      const auto& odds = Get<ChestHeroAwardDefineTable>().GetDefine(id);
      // Despite their names these three are counts of guaranteed cards. With 1, 2 and 3 of them
      // the chest must hold at least 6 cards.
      EXPECT_LE(odds.LegendChance + odds.EpicChance + odds.RarityChance, odds.TotalHeroReward) << chest.Id;
    }
    if (const int id = chest.AwardIdOf(Award::Arcane); id != ChestDefineData::kNoAward) {
      EXPECT_GT(Get<ChestArcaneAwardDefineTable>().GetProbability(id), 0);
    }
    // Checked both ways: an id other than 0 must have a banner, and 0 must have none.
    EXPECT_EQ(Get<ChestBannerTable>().CheckHasBanner(chest.ChestBannerID), chest.ChestBannerID != 0);
  }

  void FollowReward(const ArenaRewardDefineData& reward, int rank) {
    // Apart from SelectHero, a reward type is cast straight to an award type, so the two enums
    // must keep the same numbers. For SelectHero the RewardID is no item but the key of a list of
    // heroes to choose from.
    if (reward.RewardType != ArenaRewardType::SelectHero) {
      ExpectShowable({static_cast<Award>(reward.RewardType), reward.RewardID, reward.RewardNumber});
      return;
    }
    for (const int heroId : Get<ArenaSelectHeroDefineTable>().GetHeroIDs(reward.RewardID)) {
      ExpectShowable({Award::Hero, heroId, 1});
      // A hero offered at this rank must not be one that only appears at a higher rank.
      EXPECT_LE(Get<HeroInformationTable>().GetInformationDataByHeroId(heroId).MinimumArenaRank, rank) << heroId;
    }
  }
};

TEST_P(ShippedEconomyTest, EveryReferenceLeadsSomewhere) {
  const auto& ranks = Get<ArenaRankDefineTable>();
  int order = 0;
  for (int rank = 1; rank <= ranks.GetMaxRank(); ++rank) {
    EXPECT_NE(Get<LocalizationArenaRankTable>().GetNameData(rank).ThemeTitle, "");
    EXPECT_TRUE(IsDrawable(Get<ArenaRankIconSettingTable>().GetIcon(rank)));
    EXPECT_GT(Get<ArenaCreditBuffTable>().GetRewardCoin(rank), 0);
    for (const ChestName kind : EnumValues<ChestName>()) FollowChest(Get<ChestDefineTable>().GetDefine(kind, rank));
    // Each range ends one trophy below the next rank's threshold, so a reward placed exactly on a
    // threshold is visited with the higher rank and not twice.
    for (const auto& reward : Get<ArenaDefineTable>().GetRewardDefinesInTrophiesBound(
             ranks.GetRankTrophiesRequired(rank), ranks.GetRankTrophiesRequired(rank + 1) - 1)) {
      // The counter runs on across ranks, so the orders must be 1, 2, 3 and so on, without a gap
      // or a repeat where one rank meets the next.
      EXPECT_EQ(reward.Order, ++order);
      FollowReward(reward, rank);
    }
  }
  // A reward that fell outside all the ranges would leave the counter short of the row count.
  EXPECT_EQ(order, Count(Get<ArenaDefineTable>().Rows()));
  EXPECT_EQ(Get<ChestDefineTable>().GetTypeById(1), ChestName::Novice);
  for (const auto& hero : Get<HeroInformationTable>().Rows()) EXPECT_LE(hero.MinimumArenaRank, ranks.GetMaxRank());
  for (const CurrencyType currency : EnumValues<CurrencyType>()) {
    EXPECT_TRUE(IsDrawable(Get<PlayerCurrencySettingTable>().GetCurrencyIcon(currency)));
  }
  for (const Award type : EnumValues<Award>()) {
    // These types can be shown without naming an item, hence id 0. Others need a real id and are
    // reached through the chests and rewards above.
    if (CurrencyRewardTypeChecker::IsCurrencyReward(type) || HeroAwardTypeChecker::HasRarity(type)) {
      ExpectShowable({type, 0, 1});
    }
  }
  EXPECT_NE(Get<TriviaParser>().GetRandomTrivia(), "");
  // Failed lookups may log and return a fallback instead of throwing, so an empty log is what
  // shows that none of the calls above missed.
  EXPECT_EQ(log_.Lines(), Lines{});
}

// The last argument names each run after its language. GoogleTest needs these names to be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedEconomyTest,
                         testing::Values(Language::Chinese, Language::English, Language::SimpleChinese,
                                         Language::Vietnamese, Language::BahasaMelayu, Language::Indonesian,
                                         Language::Japanese, Language::Thai),
                         [](const auto& language) { return EnumName(language.param); });

TEST_F(EconomyTest, CurrenciesConvertBothWaysButPaidDiamondsArePaidAsDiamonds) {
  for (const Award type : EnumValues<Award>()) {
    if (!CurrencyRewardTypeChecker::IsCurrencyReward(type)) continue;
    // The enums are different types, so they are compared by name. PaidDiamond is the one
    // exception: as a price or a flying resource it counts as Diamond, while the way back, below,
    // keeps the two apart.
    const std::string name = EnumName(type == Award::PaidDiamond ? Award::Diamond : type);
    EXPECT_EQ(EnumName(CurrencyTypeConverter::ConvertToCurrencyType(type)), name);
    EXPECT_EQ(EnumName(CurrencyTypeConverter::ConvertToFlyingResourceType(type)), name);
  }
  EXPECT_EQ(CurrencyTypeConverter::ConvertToCommonAwardType(CurrencyType::Diamond), Award::Diamond);
  EXPECT_EQ(CurrencyTypeConverter::ConvertToCommonAwardType(CurrencyType::PaidDiamond), Award::PaidDiamond);
  // An award that is no currency falls back to Credit and logs one line. The exact log also shows
  // that the loop above logged nothing.
  EXPECT_EQ(CurrencyTypeConverter::ConvertToCurrencyType(Award::Hero), CurrencyType::Credit);
  EXPECT_EQ(log_.Lines(), Lines{"Error convert CommonAwardType to CurrencyType"});
  EXPECT_THROW(HeroRarityConverter::GetHeroRarity(Award::DrawHero), std::out_of_range);
}

TEST_F(EconomyTest, AwardsShowTheirIconFrameAndText) {
  struct Case {
    StandardCommonAwardData Award;
    const char* Icon;
    const char* Frame;
    const char* Message;
  };
  // The cases sit on the edges: 499 credits keep the plain icon and 500 get the stack. Skin
  // 2003101 splits into hero 20031 and skin 1. AutoChest ids 1499 and 1999 share the icons of 1000
  // and 1500, so those icons cover blocks of 500 ids. 5400 seconds read as 1h 30m.
  const Case cases[] = {
      {{Award::Credit, 0, 499}, "currency/credit", "awards/frame", "x499"},
      {{Award::Credit, 0, 500}, "currency/credit-stack", "awards/frame", "x500"},
      {{Award::PaidDiamond, 0, 9000}, "currency/diamond-pile", "awards/frame", "x9000"},
      {{Award::DrawHero, 4, 2}, "heroes/gem/legend", "heroes/frame/legend", "x2"},
      {{Award::HeroSkin, 2003101, 1}, "heroes/head/20031_1", "heroes/frame/rarity", "x1"},
      {{Award::Chest, 103, 1}, "chests/Gold", "awards/frame", "Gold Chest"},
      {{Award::AutoChest, 2000, 1}, "chests/FireChestNormal", "awards/frame", "Fire Chest"},
      {{Award::AutoChest, 1499, 1}, "chests/SpecificHero1000", "awards/frame", ""},
      {{Award::AutoChest, 1999, 1}, "chests/SpecificHero1500", "awards/frame", ""},
      {{Award::ChestAccelerator, 0, 5400}, "awards/accelerator", "awards/frame", "1h 30m"},
      {{Award::BattleIntroSkin, 1, 1}, "", "awards/frame", ""},
      {{Award{99}, 1, 1}, "", "awards/frame", ""},
  };
  const auto& awards = Get<CommonAwardObserver>();
  for (const Case& each : cases) {
    const AwardContentData content = awards.GetAwardContentData(each.Award);
    EXPECT_EQ(content.AwardIcon, Sprite(each.Icon)) << each.Icon;
    EXPECT_EQ(content.FrameIcon, Sprite(each.Frame)) << each.Icon;
    EXPECT_EQ(content.AwardMessage, each.Message);
  }
  // Unknown awards still return content, so the loop can finish; the log holds two lines for all
  // the cases together.
  EXPECT_EQ(Count(log_.Lines()), 2);
  EXPECT_EQ(awards.GetItemLevelContentData({Award::Arcane, 2, 7}).AwardMessage, "Lv 7");
  EXPECT_THROW(awards.GetItemLevelContentData({Award::Credit, 0, 7}), std::out_of_range);
  EXPECT_THROW(awards.GetAwardHintIcon(Award::Chest), std::out_of_range);
}

TEST_F(EconomyTest, AnExactBalancePaysAndTheColourFollowsTheWholePrice) {
  Get<AccountInfo>().CurrentDiamonds = 12;
  const auto& store = Get<StoreObserver>();
  EXPECT_TRUE(store.IsCurrencyEnough(CurrencyType::Diamond, 12));
  // With 12 diamonds a price of 12.9 can't be paid, yet it is shown as 12 in the normal colour,
  // because text and colour both use the whole part. At 13 the colour turns bad. Don't use the
  // colour to decide whether a purchase is possible.
  EXPECT_FALSE(store.IsCurrencyEnough(CurrencyType::Diamond, 12.9f));
  EXPECT_EQ(store.GetGoodsPriceContent(CurrencyType::Diamond, 12.9f).Price, "12");
  EXPECT_EQ(store.GetGoodsPriceContent(CurrencyType::Diamond, 12.9f).PriceColor, ThemeColor("text"));
  EXPECT_EQ(store.GetGoodsPriceContent(CurrencyType::Diamond, 13).PriceColor, ThemeColor("bad"));

  const GoodsPriceContentData cash = store.GetGoodsPriceContent(CurrencyType::USD, 1234.5f);
  EXPECT_EQ(cash.CurrencyCode + cash.Price, "USD1,234.50");
  EXPECT_FALSE(cash.PaymentSprite);
  EXPECT_TRUE(store.GetGoodsPriceContent(CurrencyType::Free, 0).IsFree);
  EXPECT_THROW(store.IsCurrencyEnough(CurrencyType::PaidDiamond, 0), std::out_of_range);
}

// Few cent amounts have an exact float value: 29 cents is stored slightly below 0.29. Simply
// cutting off the fraction could therefore lose a voucher, so each price up to 99.99 is tried with
// one voucher too few and with exactly enough. ASSERT stops at the first wrong amount.
TEST_F(EconomyTest, VouchersPayAPriceInCentsExactly) {
  for (int cents = 1; cents < 10000; ++cents) {
    const GoodsPayment price{CurrencyType::USD, static_cast<float>(cents) / 100};
    Get<AccountInfo>().CurrentVouchers = cents - 1;
    ASSERT_EQ(Get<VoucherParser>().ConvertToVoucherPaymentIfPossible(price).PaymentType, CurrencyType::USD) << cents;
    Get<AccountInfo>().CurrentVouchers = cents;
    ASSERT_EQ(Get<VoucherParser>().ConvertToVoucherPaymentIfPossible(price).Price, cents);
  }
}

TEST_F(EconomyTest, TheEventsCoinReplacesItsIconInPrices) {
  Get<PlayerCurrencySettingTable>().SetEventCoinIcon(Sprite("ui/star"));
  EXPECT_EQ(Get<StoreObserver>().GetGoodsPriceContent(CurrencyType::EventCoin, 1).PaymentSprite, Sprite("ui/star"));
}

TEST_F(EconomyTest, ChestPercentagesAreGuaranteesOrChances) {
  // Below 100 a percentage is a chance, and from 100 on it is a number of guaranteed cards. So
  // 99.5 gives 0 cards and a chance of 99.5, 100 gives 1 card and no chance, and 250 gives 2 cards
  // with the remaining 50 dropped.
  const auto heroes = TableOf<ChestHeroAwardDefineTable>("1,9,99.5,100,,,,250");
  const ChestHeroAwardDefineData& odds = heroes.GetDefine(1);
  EXPECT_EQ((std::vector{odds.LegendChance, odds.EpicChance, odds.RarityChance}), (std::vector{0, 1, 2}));
  EXPECT_EQ((std::vector{odds.ChancesLegend, odds.ChancesEpic, odds.ChancesRarity}), (std::vector{99.5f, 0.f, 0.f}));

  // Arcanes split at 100 in the same way, but their chance is a fraction: 30 becomes 0.3, where
  // heroes keep the percentage.
  const auto arcanes = TableOf<ChestArcaneAwardDefineTable>("1,30\n2,100");
  EXPECT_FLOAT_EQ(arcanes.GetChance(1), 0.3f);
  EXPECT_EQ(arcanes.GetAmount(2), 1);
  EXPECT_FALSE(arcanes.HasChance(2));

  // Awards are pairs of a type and an id, and a dash marks an empty pair whatever stands beside
  // it. The Gold row has no hero award and so counts 0 heroes; the Epic row points to hero award
  // 7.
  const auto chests =
      TableOf<ChestDefineTable>("1,1,Gold,9,9,-,x,-,x,-,x,-,x,-,x,a,0\n2,1,Epic,9,9,-,x,HeroPool,7,-,x,-,x,-,x,b,0");
  EXPECT_EQ(heroes.GetHeroAmount(At(chests.GetHeroIdAndChestType(1), 0).HeroAwardId), 0);
  EXPECT_EQ(At(chests.GetHeroIdAndChestType(1), 1).HeroAwardId, 7);
  EXPECT_EQ(chests.GetChestId(ChestName::Gold, 2), -1);
  EXPECT_EQ(log_.Lines(), Lines{"Not found ChestDefineTable. ChestType= Gold, Rank= 2"});
}

TEST_F(EconomyTest, ChestsFollowThePlayersRankAndHaveOneBannerPlace) {
  const auto& chests = Get<ChestParser>();
  Get<GetArenaRankProtocolModel>().SetPackage(GetArenaRankResultPackage{.Rank = 7});
  EXPECT_EQ(chests.GetChestWithRank(ChestName::Gold).ArenaRank, 7);
  // Rank 0 stands for the player's own rank, here 7, and a rank past the end is held to the last
  // one, 12.
  EXPECT_EQ(chests.GetDisplayChestRank(0), 7);
  EXPECT_EQ(chests.GetDisplayChestRank(99), 12);
  EXPECT_EQ(chests.GetSoundClip(ChestName::OdinHeroes), SoundClip::MallChestHigher);
  // A chest without a clip of its own gets the common sound and a log line.
  EXPECT_EQ(chests.GetSoundClip(ChestName::FireChestNormal), SoundClip::MallChestCommon);
  EXPECT_EQ(log_.Lines(), Lines{"chestName FireChestNormal have no Sound Clip"});

  const auto& banners = Get<ChestBannerDataParser>();
  EXPECT_EQ(banners.GetBannerData(1).Title, "Giant Haul");
  EXPECT_FALSE(banners.GetBannerData(100).HasBanner);
  EXPECT_TRUE(banners.GetBannerData2(100).HasBanner);
}

TEST_F(EconomyTest, ARankBeginsAtItsThresholdAndTooFewTrophiesGiveTheFirst) {
  const auto ranks = TableOf<ArenaRankDefineTable>("1,0\n2,300\n3,600");
  // 299 trophies are still rank 1 and 300 are rank 2; anything above the last threshold stays at
  // the last rank. -5 matches no rank, so it gives rank 1 and the one log line expected below.
  for (const auto& [trophies, rank] : {std::pair{0, 1}, {299, 1}, {300, 2}, {5000, 3}, {-5, 1}}) {
    EXPECT_EQ(ranks.ConvertTrophiesToRank(trophies), rank) << trophies;
  }
  // Ranks outside the table are held to its ends: below the first the answer is 0, and rank 4 of 3
  // gives the last threshold, 600.
  for (const auto& [rank, trophies] : {std::pair{-1, 0}, {0, 0}, {2, 300}, {4, 600}}) {
    EXPECT_EQ(ranks.GetRankTrophiesRequired(rank), trophies) << rank;
  }
  EXPECT_EQ(log_.Lines(), Lines{"No Matched Rank With Trophies, trophies: -5"});
}

TEST_F(EconomyTest, TriviaKeepTheirCommasAndAnUnknownSignIsMarked) {
  // This sentence contains a comma, so it would be cut short if the row were split at every comma.
  EXPECT_EQ(Get<TriviaParser>().GetTriviaByIndex(4), "The higher your arena, the richer your chests.");
  Get<TriviaDefineTable>().SetRows({});
  EXPECT_EQ(Get<TriviaParser>().GetRandomTrivia(), "");
  EXPECT_EQ(Get<SpecialSignTable>().GetSpecialSign("Star"), "??");
}

}  // namespace
}  // namespace zandrel
