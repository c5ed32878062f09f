#include "tests/support/server_test.h"

#include <map>

#include "app/model/account_info.h"
#include "devserver/accounts.h"
#include "devserver/heroes/heroes.h"
#include "devserver/rewards/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/rewards/chests.h"
#include "devserver/rewards/player_level.h"
#include "devserver/wallet.h"
#include "modes/arena/model/arena_model_module.h"
#include "modes/arena/model/arena_standing.h"
#include "net/protocols/lobby/login_data.h"
#include "store/model/currencies.h"

namespace zandrel {
namespace {

using namespace devserver;
using Award = CommonAwardType;

class EconomyServerTest : public ServerTest {
 protected:
  ClaimArenaAwardResultPackage Claim(int order, int choice = -1) {
    return Call<ClaimArenaAwardCommand>({.ClaimIndex = order, .SelectIndex = choice});
  }

  Realm& realm_ = player_.GetRealm();
};

TEST_F(EconomyServerTest, EveryChestHoldsWhatItsTablesPromise) {
  const ChestCatalog& catalog = realm_.Memory<ChestCatalog>();
  for (const ChestDefineData& chest : catalog.Chests.Rows()) {
    SCOPED_TRACE(chest.ChestName);
    std::map<Award, int> total;
    std::map<HeroRarity, int> cards;
    for (const AwardDefine& award : DrawChest(realm_, chest)) {
      EXPECT_GT(award.AwardNumber, 0);
      total[award.Type()] += award.AwardNumber;
      if (award.Type() != Award::Hero) continue;
      const HeroInformationData& hero = realm_.Memory<HeroCatalog>().Hero(award.AwardItemID);
      cards[hero.HeroRarity] += award.AwardNumber;
      EXPECT_TRUE(chest.Type != ChestName::OdinHeroes || hero.Country == HeroCountry::Odin);
      EXPECT_TRUE(chest.Type != ChestName::Silver || hero.MinimumArenaRank <= chest.ArenaRank);
    }
    const auto& credits = *catalog.Credits.Find(chest.AwardIdOf(Award::Credit));
    EXPECT_TRUE(total[Award::Credit] >= credits.MinCredit && total[Award::Credit] <= credits.MaxCredit);
    EXPECT_EQ(total[Award::Hero], catalog.Heroes.GetHeroAmount(chest.AwardIdOf(Award::Hero)));
    if (const auto* odds = catalog.Heroes.Find(chest.AwardIdOf(Award::Hero))) {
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
  ASSERT_EQ(Count(groups), 6);
  EXPECT_EQ(groups[2].AwardType, Award::AutoChest);
  EXPECT_EQ(groups[2].SlotIndex, 1);
  EXPECT_EQ(groups[3].AwardType, Award::Hero);
  EXPECT_NE(player_.State<HeroCollection>().Find(groups[3].Awards[0].AwardItemID), nullptr);
  EXPECT_EQ(groups[4].Awards[0].ExchangeCredit, 0);
  EXPECT_GT(groups[5].Awards[0].ExchangeCredit, 0);

  int shown = 0;
  for (const PurchasePackDefine& group : groups) {
    for (const AwardDefine& award : group.Awards) {
      shown += award.Type() == Award::Credit ? award.AwardNumber : award.ExchangeCredit;
    }
  }
  EXPECT_EQ(player_.State<Wallet>().Credits - creditsBefore, shown);
  EXPECT_THROW(GrantAwards(player_, {MakeAward(Award::BattleIntroSkin, 1, 1)}), std::invalid_argument);
}

TEST_F(EconomyServerTest, AcceleratorsAddUpAndAFireChestStaysShut) {
  GrantAwards(player_, {MakeAward(Award::ChestAccelerator, 0, 60), MakeAward(Award::ChestAccelerator, 0, 30),
                        MakeAward(Award::AutoChest, 2001, 1)});
  EXPECT_EQ((player_.State<Belongings>().ChestAcceleratorEnd - player_.Now()).WholeSeconds(), 90);
  EXPECT_EQ(Count(player_.State<Belongings>().FireChests), 1);
}

TEST_F(EconomyServerTest, TheRoadIsClaimedOnceInOrderAndByTheHighestTrophies) {
  EXPECT_NE(Claim(1).Result, 0);
  AddTrophies(player_, 120);
  EXPECT_EQ(AddTrophies(player_, -500), -120);
  EXPECT_NE(Claim(2).Result, 0);
  EXPECT_EQ(Claim(1).Result, 0);
  EXPECT_NE(Claim(1).Result, 0);
  EXPECT_EQ(At(Claim(2).AppliedAwards, 0).AwardType, Award::Chest);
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
  claim.RegisterOnReceivedProtocol([&](const auto& answer) { granted += Count(answer.AppliedAwards); });
  for (int order = 1; order <= rewards; ++order) claim.Send(order, 0);
  ASSERT_TRUE(RunStep<GetArenaRankQueueCommand>());
  EXPECT_EQ(granted, rewards);
  EXPECT_EQ(kernel_->Get<GetArenaRankProtocolModel>().GetRank(), 12);
  EXPECT_EQ(kernel_->Get<GetArenaAwardInfoProtocolModel>().GetClaimIndex(), 0);
  ASSERT_TRUE(RunStep<GetArenaAwardInfoQueueCommand>());
  EXPECT_EQ(kernel_->Get<GetArenaAwardInfoProtocolModel>().GetClaimIndex(), rewards);
}

TEST_F(EconomyServerTest, ExperienceCarriesOverAndComesFromHeroLevels) {
  player_.Raise(HeroLeveledUp{.PlayerGainedExp = 25});
  EXPECT_EQ(player_.State<Profile>().Lv, 2);
  EXPECT_EQ(player_.State<Profile>().Exp, 5);
  AddPlayerExp(player_, 100'000'000);
  EXPECT_EQ(player_.State<Profile>().Exp, 0);
}

TEST_F(EconomyServerTest, TheBarHearsOfNewBalancesOnceTheyAreIn) {
  kernel_->Bind<AccountInfo>();
  player_.State<Wallet>().Vouchers = 42;
  int heard = 0;
  kernel_->Get<UpdateCurrencyDisplayQueueCommand>().RegisterOnCurrencyUpdateEvent(
      [&] { heard = kernel_->Get<AccountInfo>().CurrentVouchers; });
  EXPECT_TRUE(RunStep<UpdateCurrencyDisplayQueueCommand>());
  EXPECT_EQ(heard, 42);
}

}  // namespace
}  // namespace zandrel
