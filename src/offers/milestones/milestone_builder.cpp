/*
 * Assembles the display data for the milestone packs: tags, the detail of one package, its rewards
 * and the shop's cards. The text parser picks localization keys by pack type, and the builder
 * joins those texts with the definitions in defines_ and the player's progress in states_. Package
 * and milestone indexes count from zero throughout and are raised by one only for display. A
 * package or milestone that does not exist comes back as an empty optional, so callers have to
 * check before they draw.
 */
#include "offers/milestones/milestone_builder.h"

#include <algorithm>
#include <stdexcept>

#include "app/store_observer.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"

namespace zandrel {

namespace {

// The order here is the order of the shop's cards. A new type needs an entry here and a case in
// ByPack.
constexpr PackageType kPackTypes[] = {PackageType::PlayerLevel, PackageType::Arena};

// Every text that depends on the pack type goes through this choice. A type without a case ends in
// the exception instead of showing another pack's text.
const char* ByPack(PackageType type, const char* playerLevel, const char* arena) {
  switch (type) {
    case PackageType::PlayerLevel:
      return playerLevel;
    case PackageType::Arena:
      return arena;
  }
  throw std::out_of_range(Format("No texts for the milestone pack {0}", static_cast<int>(type)));
}

}  // namespace

// Texts.

std::string GiftPackMilestoneLocalizationTextParser::GetTagTitle(PackageType type, int packageIndex) const {
  // The first package has index 0 and is shown as number 1.
  return texts_->GetTextByKey(ByPack(type, "ShopGrowthPlayerLevelPackage_1", "ShopGrowthArenaPackage_1"),
                              packageIndex + 1);
}

std::string GiftPackMilestoneLocalizationTextParser::GetPackageTitle(PackageType type) const {
  return texts_->GetTextByKey(ByPack(type, "ShopGrowthPlayerLevelPackageTitle", "ShopGrowthArenaPackageTitle"));
}

std::string GiftPackMilestoneLocalizationTextParser::GetPackageSubTitle(PackageType type) const {
  return texts_->GetTextByKey(ByPack(type, "ShopGrowthPlayerLevelInfo", "ShopGrowthArenaRankInfo"));
}

std::string GiftPackMilestoneLocalizationTextParser::GetTotalRewardDescription(PackageType type,
                                                                               int packageIndex) const {
  // Here the number is part of the key itself rather than an argument to the text: index 2 of the
  // player level pack looks up "ShopGrowthPurchaseLevelGiftPackage3". Each package thus needs a
  // text of its own.
  const char* pattern = ByPack(type, "ShopGrowthPurchaseLevelGiftPackage{0}", "ShopGrowthPurchaseLeagueGiftPackage{0}");
  return texts_->GetTextByKey(Format(pattern, packageIndex + 1));
}

// The target is passed on unchanged, unlike the package indexes, because it is a goal to reach and
// not a position in a list.
std::string GiftPackMilestoneLocalizationTextParser::GetTargetText(PackageType type, int target) const {
  return texts_->GetTextByKey(ByPack(type, "ShopGrowthGiftPlayerLevel_1", "ShopGrowthGiftArenaRank_1"), target);
}

std::string GiftPackMilestoneLocalizationTextParser::GetText(std::string_view key) const {
  return texts_->GetTextByKey(key);
}

// The offer's rules and data.

std::vector<PackageType> GiftPackMilestoneBuilder::DefinedPacks_() const {
  // Compares the enum's numeric value with the number of defined packs, so the values act as
  // positions: when one pack is defined, a type of value 0 is kept and a type of value 1 is left
  // out.
  std::vector<PackageType> packs;
  for (PackageType type : kPackTypes) {
    if (static_cast<int>(type) < defines_->GetGiftPackNumber()) packs.push_back(type);
  }
  return packs;
}

// False when no pack is defined, as any_of finds nothing in an empty list.
bool GiftPackMilestoneBuilder::HasCanGetReward() const {
  return std::ranges::any_of(DefinedPacks_(),
                             [this](PackageType type) { return states_->IsGiftPackHasCanGetReward(type); });
}

// True when no pack is defined, as all_of holds for an empty list; the answer then means that
// nothing is left to collect, not that something was collected.
bool GiftPackMilestoneBuilder::IsAllGiftPacksAllRewardsGotton() const {
  return std::ranges::all_of(DefinedPacks_(),
                             [this](PackageType type) { return states_->IsGiftPackAllRewardsGotton(type); });
}

// Returns kTagNumber tags without asking whether each package is defined. A tag's position is the
// package index that its texts and state were read with.
std::vector<PackageTagData> GiftPackMilestoneBuilder::GetTagDatas(PackageType type) const {
  std::vector<PackageTagData> tags;
  for (int index = 0; index < kTagNumber; ++index)
    tags.push_back({texts_->GetTagTitle(type, index), states_->IsPackageHasCanGetReward(type, index)});
  return tags;
}

std::optional<PackageData> GiftPackMilestoneBuilder::GetPackageData(PackageType type, int packageIndex) const {
  const MilestoneStorePackage* package = defines_->GetPackage(type, packageIndex);
  if (!package) return std::nullopt;
  const MilestonePurchaseState purchase = states_->GetPackagePurchaseState(type, packageIndex);
  // Definitions hold the price in dollars. The conversion may return another currency, so the
  // price content is built from the resulting payment and not from the package's own price.
  const GoodsPayment payment = vouchers_->ConvertToVoucherPaymentIfPossible({CurrencyType::USD, package->Price});
  // The purchase state is read once and used for both the immediate reward and the package, so the
  // two agree. The immediate reward takes its state from the purchase, whereas milestone rewards
  // ask GetRewardState; RewardCount covers the milestones alone.
  return PackageData{
      .Title = texts_->GetPackageTitle(type),
      .SubTitle = texts_->GetPackageSubTitle(type),
      .PackageType = type,
      .ImmediatelyGetRewardInfo = texts_->GetText("ShopGrowthReceiveImmediatelyInfo"),
      .TotalRewardDescription = texts_->GetTotalRewardDescription(type, packageIndex),
      .ImmediatelyReward = {.StateData = {.IsPackagePurchased = purchase == MilestonePurchaseState::Purchased,
                                          .State = GiftPackMilestoneStateParser::GetImmediatelyRewardState(purchase)},
                            .Content = package->AwardDefine},
      .PriceData = store_->GetGoodsPriceContent(payment.PaymentType, payment.Price),
      .PurchaseState = purchase,
      .Acticated = texts_->GetText("ShopGrowthActivated"),
      .RewardCount = static_cast<int>(package->MilestoneMap.size()),
  };
}

// Shared by the list and the single lookup, so a reward looks the same from either. The
// milestone's index must be its position in GetPackageRewards, since its state is looked up by
// that number.
RewardData GiftPackMilestoneBuilder::BuildRewardData_(PackageType type, int packageIndex, int milestoneIndex,
                                                      const Milestone& milestone) const {
  return {.StateData = {.IsPackagePurchased = states_->IsPackagePurchased(type, packageIndex),
                        .State = states_->GetRewardState(type, packageIndex, milestoneIndex),
                        .Description = texts_->GetTargetText(type, milestone.Target)},
          .Content = milestone.AwardDefine};
}

// The order of the definitions is kept, so entry 2 here is the reward that GetRewardData returns
// for index 2.
std::vector<RewardData> GiftPackMilestoneBuilder::GetRewardDatas(PackageType type, int packageIndex) const {
  const std::vector<Milestone> milestones = defines_->GetPackageRewards(type, packageIndex);
  std::vector<RewardData> rewards;
  for (int index = 0; index < Count(milestones); ++index)
    rewards.push_back(BuildRewardData_(type, packageIndex, index, milestones[index]));
  return rewards;
}

std::optional<RewardData> GiftPackMilestoneBuilder::GetRewardData(PackageType type, int packageIndex,
                                                                  int milestoneIndex) const {
  const std::vector<Milestone> milestones = defines_->GetPackageRewards(type, packageIndex);
  // Tested before the access, since indexing a vector out of range is undefined.
  if (!HasIndex(milestones, milestoneIndex)) return std::nullopt;
  return BuildRewardData_(type, packageIndex, milestoneIndex, milestones[milestoneIndex]);
}

// The bare number as text, with neither currency nor voucher conversion; a package that does not
// exist gives the text of 0.
std::string GiftPackMilestoneBuilder::GetPacakagePrice(PackageType type, int packageIndex) const {
  const MilestoneStorePackage* package = defines_->GetPackage(type, packageIndex);
  return ToText(package ? package->Price : 0.f);
}

std::vector<ShopGiftPackData> GiftPackMilestoneBuilder::GetShopGiftPackDatas() const {
  std::vector<ShopGiftPackData> cards;
  for (PackageType type : DefinedPacks_()) {
    // A pack that is fully bought keeps its card while rewards remain to be collected.
    if (states_->IsGiftPackAllRewardsGotton(type)) continue;
    if (std::optional<ShopGiftPackData> card = BuildShopGiftPackData(type)) cards.push_back(*card);
  }
  return cards;
}

std::optional<ShopGiftPackData> GiftPackMilestoneBuilder::BuildShopGiftPackData(PackageType type) const {
  // If the index found has no package behind it, the overload returns nothing and
  // GetShopGiftPackDatas leaves the card out.
  return BuildShopGiftPackData(type, states_->GetFirstCanPurchasePackageIndex(type));
}

// Always the dollar price: the screen is where vouchers may stand for it.
std::optional<ShopGiftPackData> GiftPackMilestoneBuilder::BuildShopGiftPackData(PackageType type,
                                                                                int packageIndex) const {
  const MilestoneStorePackage* package = defines_->GetPackage(type, packageIndex);
  if (!package) return std::nullopt;
  // Uses the same keys as GetTagTitle, but fetches the raw text and fills in the number with
  // Format.
  const char* title = ByPack(type, "ShopGrowthPlayerLevelPackage_1", "ShopGrowthArenaPackage_1");
  // Title and price describe the chosen package, while HasReward and IsAllPackagePurchased speak
  // for the whole pack. A card offering the second package can therefore announce a reward waiting
  // in the first.
  return ShopGiftPackData{.Type = type,
                          .Worth = texts_->GetText("StoreChestValueTitle"),
                          .Title = Format(texts_->GetText(title), packageIndex + 1),
                          .Description = texts_->GetText("ShopGrowthGainRewardsThroughGrowthInfo"),
                          .PriceData = store_->GetGoodsPriceContent(CurrencyType::USD, package->Price),
                          .Acticated = texts_->GetText("ShopGrowthActivated"),
                          .HasReward = states_->IsGiftPackHasCanGetReward(type),
                          .IsAllPackagePurchased = states_->IsGiftPackAllPackagePurchased(type)};
}

}  // namespace zandrel
