// The milestone packages: a player-level pack and an arena pack of three packages each, sold for dollars one after
// another. A bought package pays its reward at once, and each milestone once the player's level, or the highest arena
// rank reached, meets its target; the player claims it, once.
#include "net/protocols/offers/milestones.h"

#include <algorithm>

#include "devserver/app/accounts.h"
#include "devserver/core/routes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/store/cash.h"
#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel::devserver {
namespace {

using enum CommonAwardType;

// Two fixed tables of packages drive the rest: the definitions sent to the client, the cash
// product ids and the size of each account's record. The record keeps just what was bought and
// claimed; purchase and reward states are worked out afresh on each request. A payment reaches
// GoodsOf from PurchasePackage or ResumablePackage, and its Deliver marks the package and grants
// the first award. ClaimAward then pays one milestone at a time, by the same state functions that
// fill the client's view. Packages and milestones are saved by position, so table order is part of
// the saved data.
constexpr int kArenaGoodsIDShift = 10;

AwardDefine Award(CommonAwardType type, int number, int itemId = 0) {
  return {.AwardType = static_cast<int>(type), .AwardItemID = itemId, .AwardNumber = number};
}

struct PackageSpec {
  float Price = 0;
  AwardDefine Immediately;
  std::vector<std::pair<int, AwardDefine>> Milestones;  // target and award, in order
};

// Each pack holds exactly three packages, of one to five milestones.
const std::vector<PackageSpec>& SpecsOf(PackageType type) {
  // Built at the first call, so it is whole even for a caller that runs while other static objects
  // are still being set up. Old records match rows by position: a row or milestone inserted in the
  // middle would take over the marks of the one it displaces.
  static const std::vector<PackageSpec> levels = {
      {0.99f, Award(Diamond, 100), {{2, Award(Diamond, 50)}, {3, Award(Credit, 3000)}, {4, Award(Chest, 1, 2)}}},
      {2.99f,
       Award(Diamond, 300),
       {{5, Award(Diamond, 80)},
        {6, Award(Credit, 6000)},
        {7, Award(EvoCoin, 60)},
        {8, Award(Chest, 1, 3)},
        {9, Award(Diamond, 150)}}},
      {4.99f,
       Award(Diamond, 500),
       {{10, Award(Diamond, 200)}, {12, Award(Credit, 12000)}, {14, Award(EvoCoin, 120)}, {16, Award(Diamond, 300)}}},
  };
  static const std::vector<PackageSpec> ranks = {
      {1.99f, Award(Diamond, 200), {{2, Award(Credit, 4000)}, {3, Award(Diamond, 80)}, {4, Award(Chest, 1, 2)}}},
      {3.99f,
       Award(Diamond, 400),
       {{5, Award(Diamond, 120)}, {6, Award(EvoCoin, 80)}, {7, Award(Credit, 10000)}, {8, Award(Chest, 1, 3)}}},
      {6.99f, Award(Diamond, 700), {{10, Award(Diamond, 600)}}},
  };
  // Any type other than Arena gets the level table, so a type that comes from a request must pass
  // IsPackage first.
  return type == PackageType::Arena ? ranks : levels;
}

constexpr PackageType kTypes[] = {PackageType::PlayerLevel, PackageType::Arena};

// Milestone ids run across both packs, so that a pack's map orders by them.
GetMilestoneStoreDefineResultPackage Defines() {
  GetMilestoneStoreDefineResultPackage answer;
  // Counted from the tables and not stored: the level pack has 3 + 5 + 4 milestones and takes 1 to
  // 12, the arena pack 13 to 20. Adding one to the level pack moves every arena id up.
  int milestoneId = 1;
  for (PackageType type : kTypes) {
    MilestoneStoreDefine& pack = answer.Defines.emplace_back();
    for (int index = 0; index < std::ssize(SpecsOf(type)); ++index) {
      const PackageSpec& spec = SpecsOf(type)[index];
      MilestoneStorePackage& package = pack.Packages.emplace_back(MilestoneStorePackage{
          .PackageType = type, .PackageID = index, .Price = spec.Price, .AwardDefine = spec.Immediately});
      for (const auto& [target, award] : spec.Milestones) {
        package.MilestoneMap[Format("m{0}", milestoneId)] = {milestoneId, target, award};
        ++milestoneId;
      }
    }
  }
  return answer;
}

struct BoughtPackage {
  bool Purchased = false;
  std::vector<bool> Claimed;
  RECORD(Purchased, Claimed)
};

struct MilestonePacks {
  std::vector<std::vector<BoughtPackage>> Packs;  // by type, then package
  RECORD(Packs)
};

// Grows the record to the tables' shape on each access, so a new account, or one saved before a
// package was added, reads as not bought and not claimed. Later calls resize to the same sizes and
// move nothing, so a reference from an earlier call stays good. The index must already be in
// range.
BoughtPackage& PackageOf(Account& account, PackageType type, int index) {
  std::vector<std::vector<BoughtPackage>>& packs = account.State<MilestonePacks>().Packs;
  packs.resize(std::size(kTypes));
  // The enum's own value is the index, so the values of both types must stay below the size of
  // kTypes.
  std::vector<BoughtPackage>& packages = packs[static_cast<int>(type)];
  packages.resize(SpecsOf(type).size());
  BoughtPackage& package = At(packages, index);
  package.Claimed.resize(SpecsOf(type)[index].Milestones.size());
  return package;
}

// What the milestones of the pack measure: the level, or the highest rank that the player's trophies ever reached.
int Progress(Account& account, PackageType type) {
  // The level is read as it stands now, not counted from the purchase: a player at level 4 who
  // buys the first package can claim its targets 2, 3 and 4 straight away.
  if (type == PackageType::PlayerLevel) return account.State<Profile>().Lv;
  const ArenaStanding& standing = account.State<ArenaStanding>();
  return account.GetRealm().Memory<ArenaCatalog>().Ranks.ConvertTrophiesToRank(standing.HighestTrophies);
}

MilestonePurchaseState PurchaseStateOf(Account& account, PackageType type, int index) {
  if (PackageOf(account, type, index).Purchased) return MilestonePurchaseState::Purchased;
  // The first package has none before it, and the test for index 0 also keeps index - 1 from being
  // looked up as -1.
  const bool previousBought = index == 0 || PackageOf(account, type, index - 1).Purchased;
  return previousBought ? MilestonePurchaseState::CanPurchase : MilestonePurchaseState::CannotPurchase;
}

// Takes no account of the purchase: a package not yet bought can show TargetReached, so ClaimAward
// tests the purchase as well. Both indexes must be in range.
RewardState RewardStateOf(Account& account, PackageType type, int index, int milestone) {
  if (PackageOf(account, type, index).Claimed[milestone]) return RewardState::Gotton;
  const int target = SpecsOf(type)[index].Milestones[milestone].first;
  return Progress(account, type) >= target ? RewardState::TargetReached : RewardState::TargetNotReached;
}

GetMilestoneStoreStateResultPackage States(Account& account) {
  GetMilestoneStoreStateResultPackage answer;
  for (PackageType type : kTypes) {
    // Walks kTypes and the tables in the same order as Defines, so states and definitions line up
    // by position.
    std::vector<MilestoneStoreState>& states = answer.States.emplace_back();
    for (int index = 0; index < std::ssize(SpecsOf(type)); ++index) {
      MilestoneStoreState& state = states.emplace_back(type, index, PurchaseStateOf(account, type, index));
      for (int milestone = 0; milestone < std::ssize(SpecsOf(type)[index].Milestones); ++milestone)
        state.MilestoneStates.push_back(RewardStateOf(account, type, index, milestone));
    }
  }
  return answer;
}

bool IsPackage(PackageType type, int index) {
  // The type is tested by name because SpecsOf would answer an unknown value with the level table,
  // and PackageOf would then index Packs out of its range.
  return (type == PackageType::PlayerLevel || type == PackageType::Arena) && HasIndex(SpecsOf(type), index);
}

// On sale once the package before it is bought. A payment for a package that a later payment bought first is paid back.
CashGoods GoodsOf(PackageType type, int index) {
  // Both packs share one product type, so the shift keeps their ids apart: level package 2 is
  // goods 2, arena package 2 is goods 12. The level pack must therefore stay at ten packages or
  // fewer, and the registration in kMilestones must use the same sum.
  const int goodsId = type == PackageType::Arena ? index + kArenaGoodsIDShift : index;
  const float price = At(SpecsOf(type), index).Price;
  return {.ProductID = CashProductId(IAPProductType::MilestoneGiftPack, goodsId),
          .Price = price,
          .Deliver =
              [type, index, price](Account& account) {
                bool& purchased = PackageOf(account, type, index).Purchased;
                if (purchased) return PayBackInVouchers(account, price);
                // Marked before the award is granted, so a second delivery takes the voucher
                // branch above.
                purchased = true;
                return GrantAwards(account, {SpecsOf(type)[index].Immediately});
              },
          .IsOnSale =
              [type, index](Account& account) {
                return PurchaseStateOf(account, type, index) == MilestonePurchaseState::CanPurchase;
              }};
}

PurchaseMilestonePackageResultPackage PurchasePackage(Account& account,
                                                      const PurchaseMilestonePackagePackage& request) {
  // Comes before GoodsOf, which looks up the price by this index.
  if (!IsPackage(request.PackageType, request.PackageID)) throw Refusal();
  const CashGoods goods = GoodsOf(request.PackageType, request.PackageID);
  return PayInCash<PurchaseMilestonePackageResultPackage>(
      account, request.Payload, goods, [](const std::vector<PurchasePackDefine>& awards) {
        return PurchaseMilestonePackageResultPackage{.AppliedAwards = awards};
      });
}

ClaimMilestoneAwardResultPackage ClaimAward(Account& account, const ClaimMilestoneAwardPackage& request) {
  const PackageType type = request.PackageType;
  // The order matters: the two index tests stop the chain before the state functions use the
  // request's numbers as indexes.
  if (!IsPackage(type, request.PackageID) ||
      !HasIndex(SpecsOf(type)[request.PackageID].Milestones, request.MilestoneIndex) ||
      PurchaseStateOf(account, type, request.PackageID) != MilestonePurchaseState::Purchased ||
      RewardStateOf(account, type, request.PackageID, request.MilestoneIndex) != RewardState::TargetReached)
    throw Refusal();
  // Claimed is set before the grant, so a repeated request finds Gotton and is refused.
  PackageOf(account, type, request.PackageID).Claimed[request.MilestoneIndex] = true;
  const AwardDefine& award = SpecsOf(type)[request.PackageID].Milestones[request.MilestoneIndex].second;
  return {.AppliedAwards = GrantAwards(account, {award})};
}

// A record's goods type is the pack, its goods id the package.
std::optional<CashGoods> ResumablePackage(Account&, const ResumePurchasePackage& request) {
  // The cast accepts any integer; IsPackage on the next line turns away values that are neither
  // pack.
  const auto type = static_cast<PackageType>(request.PurchaseDefine.GoodsType);
  if (!IsPackage(type, request.PurchaseDefine.GoodsID)) return std::nullopt;
  return GoodsOf(type, request.PurchaseDefine.GoodsID);
}

const Feature kMilestones([](Routes& routes) {
  for (PackageType type : kTypes) {
    for (int index = 0; index < std::ssize(SpecsOf(type)); ++index) {
      // Gives milestone.0 to milestone.2 for the level pack and milestone.10 to milestone.12 for
      // the arena pack.
      const int goodsId = type == PackageType::Arena ? index + kArenaGoodsIDShift : index;
      AddCashProduct({IAPProductType::MilestoneGiftPack, goodsId, Format("milestone.{0}", goodsId)});
    }
  }
  AddResumableGoods(ServerStoreType::MilestoneGiftPack, ResumablePackage);
  routes.On<GetMilestoneStoreDefineCommand>([](Account&) { return Defines(); });
  routes.On<GetMilestoneStoreStateCommand>(States);
  routes.On<PurchaseMilestonePackageCommand>(PurchasePackage);
  routes.On<ClaimMilestoneAwardCommand>(ClaimAward);
});

}  // namespace
}  // namespace zandrel::devserver
