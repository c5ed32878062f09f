/*
 * Runs milestone store commands against the local server, one step after another on the same
 * player. Level and vouchers are set straight in the player's server state, while purchases,
 * claims and checks go through the commands. The second test is one long sequence: each expected
 * result rests on the purchases and claims before it, so its steps can't be reordered.
 */
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "net/protocols/offers/milestones.h"
#include "tests/support/server_test.h"

namespace zandrel {
namespace {

using enum MilestonePurchaseState;
using enum RewardState;

class MilestoneServerTest : public ServerTest {
 protected:
  std::vector<MilestoneStoreState> Pack(PackageType type) {
    // The pack's place in the list is the number of its type; at() throws if the server sends
    // fewer packs.
    return Call<GetMilestoneStoreStateCommand>().States.at(static_cast<int>(type));
  }
  MilestoneResult Buy(PackageType type, int index) {
    // Topped up before each attempt, refused ones too. Only vouchers are added, so the diamond
    // balance compared below isn't disturbed.
    player_.State<devserver::Wallet>().Add(CurrencyType::Voucher, 1000);
    return Call<PurchaseMilestonePackageCommand>({.PackageType = type, .PackageID = index, .Payload = "Voucher"})
        .Result;
  }
  MilestoneResult Claim(PackageType type, int index, int milestone) {
    return Call<ClaimMilestoneAwardCommand>({.PackageType = type, .PackageID = index, .MilestoneIndex = milestone})
        .Result;
  }
};

// Two packs of three packages, each package its index, with one state for each milestone.
TEST_F(MilestoneServerTest, TheStatesAreInStepWithTheDefines) {
  const GetMilestoneStoreDefineResultPackage defines = Call<GetMilestoneStoreDefineCommand>();
  const GetMilestoneStoreStateResultPackage states = Call<GetMilestoneStoreStateCommand>();
  ASSERT_EQ(defines.Defines.size(), 2u);
  ASSERT_EQ(states.States.size(), 2u);
  for (int type = 0; type < 2; ++type) {
    const std::vector<MilestoneStorePackage>& packages = defines.Defines[type].Packages;
    ASSERT_EQ(packages.size(), 3u);
    ASSERT_EQ(states.States[type].size(), 3u);
    for (int index = 0; index < 3; ++index) {
      EXPECT_EQ(packages[index].PackageID, index);
      EXPECT_EQ(static_cast<int>(packages[index].PackageType), type);
      EXPECT_GE(packages[index].MilestoneMap.size(), 1u);
      EXPECT_LE(packages[index].MilestoneMap.size(), 5u);
      // States carry no milestone key here and are matched by position, so the counts must agree.
      EXPECT_EQ(states.States[type][index].MilestoneStates.size(), packages[index].MilestoneMap.size());
      // For a new player only package 0 is on sale; the later ones wait for the one before.
      EXPECT_EQ(states.States[type][index].PurchaseState, index == 0 ? CanPurchase : CannotPurchase);
    }
  }
}

// Packages are bought in order and once; a milestone is claimed once, only of a bought package and once reached.
TEST_F(MilestoneServerTest, PackagesSellInOrderAndMilestonesPayOnce) {
  EXPECT_EQ(Buy(PackageType::PlayerLevel, 1), MilestoneResult::Failed);
  // Level 3 reaches the first two of three targets. They read as reached before the purchase too,
  // so the refused claim below is down to the missing purchase.
  player_.State<devserver::Profile>().Lv = 3;
  EXPECT_EQ(Claim(PackageType::PlayerLevel, 0, 0), MilestoneResult::Failed) << "not bought";
  EXPECT_EQ(Pack(PackageType::PlayerLevel)[0].MilestoneStates,
            (std::vector<RewardState>{TargetReached, TargetReached, TargetNotReached}));
  const int diamonds = player_.State<devserver::Wallet>().Balance(CurrencyType::Diamond);
  EXPECT_EQ(Buy(PackageType::PlayerLevel, 0), MilestoneResult::Succeed);
  EXPECT_GT(player_.State<devserver::Wallet>().Balance(CurrencyType::Diamond), diamonds);
  EXPECT_EQ(Buy(PackageType::PlayerLevel, 0), MilestoneResult::Failed) << "bought already";
  EXPECT_EQ(Pack(PackageType::PlayerLevel)[0].PurchaseState, Purchased);
  EXPECT_EQ(Pack(PackageType::PlayerLevel)[1].PurchaseState, CanPurchase);
  EXPECT_EQ(Claim(PackageType::PlayerLevel, 0, 1), MilestoneResult::Succeed);
  EXPECT_EQ(Claim(PackageType::PlayerLevel, 0, 1), MilestoneResult::Failed) << "claimed already";
  EXPECT_EQ(Claim(PackageType::PlayerLevel, 0, 2), MilestoneResult::Failed) << "not reached";
  EXPECT_EQ(Claim(PackageType::PlayerLevel, 0, 7), MilestoneResult::Failed) << "no such milestone";
  // Only milestone 1 has changed: the refused claims for 2 and 7 left no trace.
  EXPECT_EQ(Pack(PackageType::PlayerLevel)[0].MilestoneStates,
            (std::vector<RewardState>{TargetReached, Gotton, TargetNotReached}));
}

}  // namespace
}  // namespace zandrel
