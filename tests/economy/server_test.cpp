/*
 * Runs the economy's server rules for one test player and checks what is paid, refused and stored.
 * Some tests call the server's functions directly, some send commands and read the answers, and
 * some run the client's queue commands and look at the models they fill. Rules that several
 * requests share live in the player's state, so the order of calls within a test matters. In the
 * answers a Result of 0 means accepted, and anything else refused. The store tests compare what a
 * chest shows before purchase with what it then pays.
 */
#include "tests/support/server_test.h"

#include <map>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/currencies.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/rewards/player_level.h"
#include "devserver/store/chests.h"
#include "modes/arena/model/arena_model_module.h"
#include "net/protocols/lobby/login_data.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"

namespace zandrel {
namespace {

using namespace devserver;
using Award = CommonAwardType;

class EconomyServerTest : public ServerTest {
 protected:
  // The default choice of -1 picks nothing, for rewards that offer no selection.
  ClaimArenaAwardResultPackage Claim(int order, int choice = -1) {
    return Call<ClaimArenaAwardCommand>({.ClaimIndex = order, .SelectIndex = choice});
  }

  // Bound from player_, a member of the base class, which is therefore already constructed.
  Realm& realm_ = player_.GetRealm();
};

TEST_F(EconomyServerTest, EveryChestHoldsWhatItsTablesPromise) {
  const ChestCatalog& catalog = realm_.Memory<ChestCatalog>();
  for (const ChestDefineData& chest : catalog.Chests.Rows()) {
    SCOPED_TRACE(chest.ChestName);
    std::map<Award, int> total;
    std::map<HeroRarity, int> cards;
    // Each chest is drawn once, and the checks below are bounds where the content may vary from
    // draw to draw.
    for (const AwardDefine& award : DrawChest(realm_, chest)) {
      EXPECT_GT(award.AwardNumber, 0);
      total[award.Type()] += award.AwardNumber;
      if (award.Type() != Award::Hero) continue;
      const HeroInformationData& hero = realm_.Memory<HeroCatalog>().Hero(award.AwardItemID);
      cards[hero.HeroRarity] += award.AwardNumber;
      // Both lines read as "if the chest is of this type, then the hero must fit"; for other
      // chests they pass at once.
      EXPECT_TRUE(chest.Type != ChestName::OdinHeroes || hero.Country == HeroCountry::Odin);
      EXPECT_TRUE(chest.Type != ChestName::Silver || hero.MinimumArenaRank <= chest.ArenaRank);
    }
    // The credit row is dereferenced directly, so a chest without one isn't expected. Hero and
    // arcane rows may be missing, and their checks are then skipped.
    const auto& credits = *catalog.Credits.Find(chest.AwardIdOf(Award::Credit));
    EXPECT_TRUE(total[Award::Credit] >= credits.MinCredit && total[Award::Credit] <= credits.MaxCredit);
    // The number of cards is exact, and 0 for a chest without a hero award, since an absent key in
    // the map also reads as 0.
    EXPECT_EQ(total[Award::Hero], catalog.Heroes.GetHeroAmount(chest.AwardIdOf(Award::Hero)));
    if (const auto* odds = catalog.Heroes.Find(chest.AwardIdOf(Award::Hero))) {
      // Guarantees are lower limits: the remaining cards may turn out to be of the same rarity.
      EXPECT_GE(cards[HeroRarity::Legend], odds->LegendChance);
      EXPECT_GE(cards[HeroRarity::Epic], odds->EpicChance);
      EXPECT_GE(cards[HeroRarity::Rarity], odds->RarityChance);
    }
    if (const auto* odds = catalog.Arcanes.Find(chest.AwardIdOf(Award::Arcane))) {
      EXPECT_GE(total[Award::Arcane], odds->Amount);
    }
  }
}

TEST_F(EconomyServerTest, AwardsComeBackAsGroupsAndEveryCreditIsAccountedFor) {
  const int creditsBefore = player_.State<Wallet>().Credits;
  const auto groups = GrantAwards(
      player_, {MakeAward(Award::Credit, 0, 70), MakeAward(Award::AutoChest, 2, 2), MakeAward(Award::EpicHero, 0, 3),
                MakeAward(Award::PokerSkin, 1, 1), MakeAward(Award::PokerSkin, 1, 1)});
  // Five awards make six groups, because the AutoChest with number 2 is opened twice and each
  // opening is a group with its own slot. The indexes below follow from that: 0 credits, 1 and 2
  // chests, 3 the hero, 4 and 5 the skins.
  ASSERT_EQ(Count(groups), 6);
  EXPECT_EQ(groups[2].AwardType, Award::AutoChest);
  EXPECT_EQ(groups[2].SlotIndex, 1);
  // EpicHero only asks for a rarity; the answer names the actual hero, who must now be in the
  // collection.
  EXPECT_EQ(groups[3].AwardType, Award::Hero);
  EXPECT_NE(player_.State<HeroCollection>().Find(groups[3].Awards[0].AwardItemID), nullptr);
  // The same skin is granted twice: the first is new and worth no credits, the second is a
  // duplicate and is exchanged for some.
  EXPECT_EQ(groups[4].Awards[0].ExchangeCredit, 0);
  EXPECT_GT(groups[5].Awards[0].ExchangeCredit, 0);

  int shown = 0;
  for (const PurchasePackDefine& group : groups) {
    for (const AwardDefine& award : group.Awards) {
      // A credit award counts by its number and any other by its exchange value. The wallet must
      // have grown by exactly this sum, so nothing is paid without being shown, or shown without
      // being paid.
      shown += award.Type() == Award::Credit ? award.AwardNumber : award.ExchangeCredit;
    }
  }
  EXPECT_EQ(player_.State<Wallet>().Credits - creditsBefore, shown);
  EXPECT_THROW(GrantAwards(player_, {MakeAward(Award::BattleIntroSkin, 1, 1)}), std::invalid_argument);
}

TEST_F(EconomyServerTest, AcceleratorsAddUpAndAFireChestStaysShut) {
  GrantAwards(player_, {MakeAward(Award::ChestAccelerator, 0, 60), MakeAward(Award::ChestAccelerator, 0, 30),
                        MakeAward(Award::AutoChest, 2001, 1)});
  // 60 and 30 seconds extend one common end time, so 90 seconds remain; the second doesn't replace
  // the first.
  EXPECT_EQ((player_.State<Belongings>().ChestAcceleratorEnd - player_.Now()).WholeSeconds(), 90);
  EXPECT_EQ(Count(player_.State<Belongings>().FireChests), 1);
}

TEST_F(EconomyServerTest, TheRoadIsClaimedOnceInOrderAndByTheHighestTrophies) {
  EXPECT_NE(Claim(1).Result, 0);
  AddTrophies(player_, 120);
  // Trophies stop at 0: of the 500 only 120 can be taken, and the return value is the change
  // really made. The claims below therefore succeed with 0 trophies, on the strength of the
  // earlier 120.
  EXPECT_EQ(AddTrophies(player_, -500), -120);
  // Award 2 is refused while award 1 is unclaimed. A refused claim doesn't move the road, so the
  // same order can be tried again later.
  EXPECT_NE(Claim(2).Result, 0);
  EXPECT_EQ(Claim(1).Result, 0);
  EXPECT_NE(Claim(1).Result, 0);
  EXPECT_EQ(At(Claim(2).AppliedAwards, 0).AwardType, Award::Chest);
  // Choice 2 is refused and choice 1 accepted; the bad choice hasn't used up the award.
  EXPECT_NE(Claim(3, 2).Result, 0);
  EXPECT_EQ(At(At(Claim(3, 1).AppliedAwards, 0).Awards, 0).AwardItemID, 20021);
  EXPECT_EQ(Call<GetLoginDataCommand>().ArenaInfo.ClaimIndex, 3);
}

TEST_F(EconomyServerTest, TheWholeRoadCanBeGrantedAndTheStepsFollow) {
  ArenaModelModule(*kernel_);
  AddTrophies(player_, 4000);
  const int rewards = Count(realm_.Memory<ArenaCatalog>().Road.Rows());
  auto& claim = kernel_->Get<ClaimArenaAwardQueueCommand>();
  int granted = 0;
  // Registered before the first Send, so that no answer can be missed.
  claim.RegisterOnReceivedProtocol([&](const auto& answer) { granted += Count(answer.AppliedAwards); });
  for (int order = 1; order <= rewards; ++order) claim.Send(order, 0);
  // The claims are only queued by the loop above. By the time this step has run they must have
  // been answered, which the count below relies on.
  ASSERT_TRUE(RunStep<GetArenaRankQueueCommand>());
  EXPECT_EQ(granted, rewards);
  EXPECT_EQ(kernel_->Get<GetArenaRankProtocolModel>().GetRank(), 12);
  // Claiming doesn't update this model. It stays at 0 until the award info step fetches the index
  // from the server.
  EXPECT_EQ(kernel_->Get<GetArenaAwardInfoProtocolModel>().GetClaimIndex(), 0);
  ASSERT_TRUE(RunStep<GetArenaAwardInfoQueueCommand>());
  EXPECT_EQ(kernel_->Get<GetArenaAwardInfoProtocolModel>().GetClaimIndex(), rewards);
}

// A script puts the player further along the road: the next claim is the award after the one named, none of those
// before is paid, and an award that the road doesn't have is refused.
TEST_F(EconomyServerTest, AScriptMarksTheRoadClaimedUpToAnAward) {
  AddTrophies(player_, 4000);
  const int rewards = Count(realm_.Memory<ArenaCatalog>().Road.Rows());
  const int credits = player_.State<Wallet>().Credits;
  // Marks all awards but the last as claimed, which leaves one to be claimed normally.
  server_.RunScriptCommand("trophy-road-claimed", {std::to_string(rewards - 1)});
  EXPECT_EQ(player_.State<Wallet>().Credits, credits);
  EXPECT_EQ(Call<GetArenaAwardInfoCommand>().ClaimIndex, rewards - 1);
  EXPECT_NE(Claim(rewards - 1).Result, 0);
  EXPECT_EQ(Claim(rewards, 0).Result, 0);
  // One past the end throws and must leave the stored index as it was, as the next line checks.
  EXPECT_THROW(server_.RunScriptCommand("trophy-road-claimed", {std::to_string(rewards + 1)}), std::exception);
  EXPECT_EQ(Call<GetArenaAwardInfoCommand>().ClaimIndex, rewards);
  // 0 puts the player back at the start, so award 1 can be claimed again.
  server_.RunScriptCommand("trophy-road-claimed", {"0"});
  EXPECT_EQ(Claim(1).Result, 0);
}

TEST_F(EconomyServerTest, ExperienceCarriesOverAndComesFromHeroLevels) {
  // 25 experience make level 2 with 5 left over, so the first level takes 20.
  player_.Raise(HeroLeveledUp{.PlayerGainedExp = 25});
  EXPECT_EQ(player_.State<Profile>().Lv, 2);
  EXPECT_EQ(player_.State<Profile>().Exp, 5);
  // A very large sum ends with Exp at 0, with no remainder left standing.
  AddPlayerExp(player_, 100'000'000);
  EXPECT_EQ(player_.State<Profile>().Exp, 0);
}

TEST_F(EconomyServerTest, TheBarHearsOfNewBalancesOnceTheyAreIn) {
  kernel_->Bind<AccountInfo>();
  player_.State<Wallet>().Vouchers = 42;
  int heard = 0;
  // The handler reads the model at the moment it is told. It sees 42 only if the new balances are
  // stored before the event is raised; in the other order it would see the old value.
  kernel_->Get<UpdateCurrencyDisplayQueueCommand>().RegisterOnCurrencyUpdateEvent(
      [&] { heard = kernel_->Get<AccountInfo>().CurrentVouchers; });
  EXPECT_TRUE(RunStep<UpdateCurrencyDisplayQueueCommand>());
  EXPECT_EQ(heard, 42);
}

// What a store chest's dialog reads from its define: how many cards, how many credits, and whose cards.
struct ChestPromise {
  int HeroNum = 0;
  CreditPoolAward Credits;
  // A legend outside this list breaks the promise.
  std::vector<int> Legends;
  // Empty means heroes of any country.
  std::optional<HeroCountry> Country;
  // The highest MinimumArenaRank allowed for cards below legend; legends are held to the list
  // alone.
  int ArenaRank = 0;
  // A lower limit, so the default of 0 asks for nothing.
  int GuaranteedEpics = 0;
};

class StoreServerTest : public EconomyServerTest {
 protected:
  // Writes the balance and the rank straight into the player's state. The rank has to be in place
  // before a define is requested, since the specific hero chest's promise is checked against it.
  StoreServerTest() {
    player_.State<Wallet>().Diamonds = 5000;
    player_.State<ArenaStanding>().Rank = 3;
  }

  // Checks one opened chest against its promise. Hero cards are matched exactly, credits by range
  // and epics by a minimum, while arcanes may appear in any number.
  void ExpectKept(const PurchasePackDefine& group, int chestId, const ChestPromise& promise) {
    EXPECT_EQ(group.ChestID, chestId);
    std::map<Award, int> total;
    int epics = 0;
    for (const AwardDefine& award : group.Awards) {
      total[award.Type()] += award.AwardNumber;
      if (award.Type() != Award::Hero) continue;
      const HeroInformationData& hero = realm_.Memory<HeroCatalog>().Hero(award.AwardItemID);
      SCOPED_TRACE(hero.HeroId);
      const bool isLegend = hero.HeroRarity == HeroRarity::Legend;
      EXPECT_TRUE(!isLegend || Contains(promise.Legends, hero.HeroId));
      EXPECT_TRUE(!promise.Country || hero.Country == *promise.Country);
      EXPECT_TRUE(isLegend || hero.MinimumArenaRank <= promise.ArenaRank);
      epics += hero.HeroRarity == HeroRarity::Epic ? award.AwardNumber : 0;
    }
    EXPECT_EQ(total[Award::Hero], promise.HeroNum);
    EXPECT_GE(total[Award::Credit], promise.Credits.Min);
    EXPECT_LE(total[Award::Credit], promise.Credits.Max);
    EXPECT_GE(epics, promise.GuaranteedEpics);
    // The lookups above add Hero and Credit to the map with 0 if they were absent, which does no
    // harm as both are allowed here.
    for (const auto& [type, number] : total) {
      EXPECT_TRUE(type == Award::Hero || type == Award::Credit || type == Award::Arcane) << EnumName(type);
    }
  }
};

TEST_F(StoreServerTest, AHeroPoolChestHoldsWhatItsDefineShows) {
  const HeroPoolChestStoreDefine define = At(Call<GetHeroPoolChestStoreCommand>().Defines, 0);
  // An empty list would let the loop below pass without checking a hero.
  ASSERT_FALSE(define.Heroes.empty());
  const auto country = CountryOf(static_cast<ChestName>(define.ChestID));
  for (const int id : define.Heroes) {
    EXPECT_EQ(realm_.Memory<HeroCatalog>().Hero(id).HeroRarity, HeroRarity::Legend) << id;
    EXPECT_EQ(realm_.Memory<HeroCatalog>().Hero(id).Country, country) << id;
  }
  // Bought repeatedly, because a single draw could keep the promise by luck.
  for (int purchase = 0; purchase < 12; ++purchase) {
    const auto answer = Call<PurchaseHeroPoolChestGoodsCommand>({.ChestID = define.ChestID});
    ASSERT_EQ(answer.Result, 0);
    ASSERT_EQ(Count(answer.AppliedAwards), 1);
    // The largest int as rank lifts the rank limit, and the guaranteed epics stay at their default
    // of 0.
    ExpectKept(answer.AppliedAwards[0], define.ChestID,
               {define.HeroNum, define.CreditProb, define.Heroes, country, std::numeric_limits<int>::max()});
  }
}

TEST_F(StoreServerTest, ASpecificHeroChestHoldsWhatItsDefineShowsOnceOrTenTimes) {
  const SpecificChestDefine define = At(Call<GetSpecificHeroChestStoreCommand>().Defines, 0).ChestDefine;
  const ChestPromise promise{define.HeroNum,
                             define.CreditProb,
                             define.Heroes,
                             {},
                             player_.State<ArenaStanding>().Rank,
                             ToInt(At(define.HeroProb, HeroRarity::Epic))};
  const auto one = Call<PurchaseSpecificHeroChestCommand>({.ChestID = define.ChestID});
  ASSERT_EQ(Count(one.AppliedAwards), 1);
  ExpectKept(one.AppliedAwards[0], define.ChestID, promise);
  // Read after the single purchase, so the difference below is the price of the ten alone: exactly
  // ten times one, with no discount.
  const int diamonds = player_.State<Wallet>().Diamonds;
  const auto ten = Call<PurchaseSpecificHeroChestCommand>(
      {.ChestID = define.ChestID, .PurchaseMode = PurchaseSpecificHeroChestMode::Ten});
  EXPECT_EQ(diamonds - player_.State<Wallet>().Diamonds, ToInt(define.Payment.Price * 10));
  ASSERT_EQ(Count(ten.AppliedAwards), 10);
  for (int slot = 0; slot < 10; ++slot) {
    EXPECT_EQ(ten.AppliedAwards[slot].SlotIndex, slot);
    // Each of the ten must keep the whole promise by itself; a rich chest can't make up for a poor
    // one.
    ExpectKept(ten.AppliedAwards[slot], define.ChestID, promise);
  }
}

// The free goods are claimed once a day: a roll brings new goods, but not the free ones again until the next day.
TEST_F(StoreServerTest, ARollKeepsTheDaysFreeGoodsClaimed) {
  constexpr int kFreeSlot = 0;
  const auto isFreeSoldOut = [](const std::vector<DailyStoreInfo>& slots) { return At(slots, kFreeSlot).SoldOut; };
  ASSERT_FALSE(isFreeSoldOut(Call<GetDailyStoreInfoCommand>().DailyStoreInfos));
  // A roll before the claim must leave the free slot open, which shows that it is the claim, and
  // not the roll, that closes it.
  const auto rolledFirst = Call<RefreshDailyStoreCommand>({.SpendDiamond = true});
  ASSERT_EQ(rolledFirst.Result, 0);
  EXPECT_FALSE(isFreeSoldOut(rolledFirst.DailyStoreInfos)) << "not claimed yet";

  ASSERT_EQ(Call<PurchaseDailyStoreGoodsCommand>({.PurchaseSlot = kFreeSlot}).Result, 0);
  const int credits = player_.State<Wallet>().Credits;
  // The checks below only hold if these four hours don't reach the next store day.
  Wait(4 * 3600);
  const auto rolled = Call<RefreshDailyStoreCommand>({.SpendDiamond = true});
  ASSERT_EQ(rolled.Result, 0);
  EXPECT_TRUE(isFreeSoldOut(rolled.DailyStoreInfos));
  EXPECT_TRUE(isFreeSoldOut(Call<GetDailyStoreInfoCommand>().DailyStoreInfos));
  // The refused purchase must not pay either, hence the balance taken just after the first claim.
  EXPECT_NE(Call<PurchaseDailyStoreGoodsCommand>({.PurchaseSlot = kFreeSlot}).Result, 0);
  EXPECT_EQ(player_.State<Wallet>().Credits, credits);

  // A full 24 hours crosses a day's end whatever time the test started at.
  Wait(24 * 3600);
  EXPECT_FALSE(isFreeSoldOut(Call<GetDailyStoreInfoCommand>().DailyStoreInfos)) << "a new day";
}

}  // namespace
}  // namespace zandrel
