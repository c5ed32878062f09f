// What the milestone packages' screen and the store's cards show, and the rules over the whole offer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "offers/model/milestones.h"
#include "ui/widgets/price_tag.h"

namespace zandrel {

class LocalizationTextDefineModel;
class StoreObserver;
class VoucherParser;

struct PackageTagData {
  std::string Title;
  bool IsHint = false;
};

struct RewardStateData {
  bool IsPackagePurchased = false;
  RewardState State = RewardState::TargetNotReached;
  std::string Description;
};

struct RewardData {
  RewardStateData StateData;
  AwardDefine Content;
};

struct PackageData {
  std::string Title;
  std::string SubTitle;
  zandrel::PackageType PackageType = PackageType::PlayerLevel;
  std::string ImmediatelyGetRewardInfo;
  std::string TotalRewardDescription;
  RewardData ImmediatelyReward;
  GoodsPriceContentData PriceData;
  MilestonePurchaseState PurchaseState = MilestonePurchaseState::CannotPurchase;
  std::string Acticated;
  int RewardCount = 0;
};

// A card of the store's section.
struct ShopGiftPackData {
  PackageType Type = PackageType::PlayerLevel;
  std::string Worth;
  std::string Title;
  std::string Description;
  GoodsPriceContentData PriceData;
  std::string Acticated;
  bool HasReward = false;
  bool IsAllPackagePurchased = false;
  bool IsResumePurchase = false;
};

struct PurchasePackageTarget {
  PackageType Type = PackageType::PlayerLevel;
  int Index = 0;
  std::string Price;  // In dollars, as the float writes itself.
};

// Each pack has texts of its own; any other pack type throws.
class GiftPackMilestoneLocalizationTextParser {
 public:
  static constexpr bool kAutoBind = true;

  std::string GetTagTitle(PackageType type, int packageIndex) const;
  std::string GetPackageTitle(PackageType type) const;
  std::string GetPackageSubTitle(PackageType type) const;
  std::string GetTotalRewardDescription(PackageType type, int packageIndex) const;
  std::string GetTargetText(PackageType type, int target) const;
  std::string GetText(std::string_view key) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

// The rules over the whole offer, and the data of the screen and of the store's cards.
class GiftPackMilestoneBuilder {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kTagNumber = 3;

  // Read by the store's dots.
  bool HasCanGetReward() const;
  // True with no packs at all.
  bool IsAllGiftPacksAllRewardsGotton() const;
  int GetFirstNotAllGottonPackageIndex(PackageType type) const {
    return states_->GetFirstNotAllGottonPackageIndex(type);
  }

  std::vector<PackageTagData> GetTagDatas(PackageType type) const;
  // None for a package that isn't defined.
  std::optional<PackageData> GetPackageData(PackageType type, int packageIndex) const;
  std::vector<RewardData> GetRewardDatas(PackageType type, int packageIndex) const;
  std::optional<RewardData> GetRewardData(PackageType type, int packageIndex, int milestoneIndex) const;
  std::string GetPacakagePrice(PackageType type, int packageIndex) const;

  // The packs, in the defines' order, that still have a reward to take.
  std::vector<ShopGiftPackData> GetShopGiftPackDatas() const;
  // The pack's first package that can be bought, else its last. None for a pack that isn't defined.
  std::optional<ShopGiftPackData> BuildShopGiftPackData(PackageType type) const;
  std::optional<ShopGiftPackData> BuildShopGiftPackData(PackageType type, int packageIndex) const;

 private:
  // The pack types that the defines hold.
  std::vector<PackageType> DefinedPacks_() const;
  RewardData BuildRewardData_(PackageType type, int packageIndex, int milestoneIndex, const Milestone& milestone) const;

  Inject<GiftPackMilestoneDefineParser> defines_;
  Inject<GiftPackMilestoneStateParser> states_;
  Inject<GiftPackMilestoneLocalizationTextParser> texts_;
  Inject<VoucherParser> vouchers_;
  Inject<StoreObserver> store_;
};

}  // namespace zandrel
