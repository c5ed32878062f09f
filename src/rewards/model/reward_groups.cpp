/*
 * Reshapes the award groups of a grant for display. CombineToOneChest flattens groups into one
 * list through Merge, and SortByPerformancePriority orders such a list by kind. Both work on
 * copies, so the caller's groups stay as they were.
 */
#include "rewards/model/reward_groups.h"

#include <algorithm>
#include <tuple>

#include "engine/base/checked.h"
#include "framework/tools/collections.h"
#include "rewards/model/award_types.h"

namespace zandrel {
namespace {

using enum CommonAwardType;

constexpr int kFirstFireChest = 2000;
constexpr int kLastFireChest = 2999;

// The place in kOrder is the rank: Credit gives 1, HeroSkin 7. Currencies and heroes are first
// folded into one kind each. A type that isn't listed gets 8, the end of the array, and so sorts
// after everything else.
int PriorityOf(CommonAwardType type) {
  if (CurrencyRewardTypeChecker::IsCurrencyReward(type)) type = Credit;
  if (HeroAwardTypeChecker::IsHero(type)) type = Hero;
  constexpr CommonAwardType kOrder[] = {ChestAccelerator, Credit,    Hero,           Arcane,
                                        Emoticon,         PokerSkin, SkillBoardSkin, HeroSkin};
  return static_cast<int>(std::ranges::find(kOrder, type) - kOrder);
}

void Merge(std::vector<AwardDefine>& awards, const AwardDefine& award) {
  const auto same = std::ranges::find_if(awards, [&](const AwardDefine& other) {
    // Both must agree, so equal ids under different types stay separate entries.
    return other.AwardType == award.AwardType && other.AwardItemID == award.AwardItemID;
  });
  if (same == awards.end()) {
    awards.push_back(award);
  } else {
    same->AwardNumber += award.AwardNumber;
    same->ExchangeCredit += award.ExchangeCredit;
  }
}

}  // namespace

bool PurchasePackDefineParser::IsUnskippable(const PurchasePackDefine& group) {
  return group.AwardType == AutoChest && group.ChestID >= kFirstFireChest && group.ChestID <= kLastFireChest;
}

AwardDefine RewardDataConverter::ConvertToAwardDefine(const PurchasePackDefine& group) {
  AwardDefine award = At(group.Awards, 0);
  // The group's type overrides the one its award carries, so that Merge compares the right kind.
  award.AwardType = static_cast<int>(group.AwardType);
  return award;
}

PurchasePackDefine RewardDataConverter::ConvertToPurchasePackDefine(const AwardDefine& award) {
  return {.AwardType = award.Type(), .Awards = {award}};
}

std::vector<AwardDefine> RewardDataConverter::CombineToOneChest(const std::vector<PurchasePackDefine>& groups) {
  std::vector<AwardDefine> combined;
  for (const PurchasePackDefine& group : groups) {
    // A chest gives all its awards with their own types; another group gives only its first, under
    // the group's type.
    if (IsChestAward(group.AwardType)) {
      for (const AwardDefine& award : group.Awards) Merge(combined, award);
    } else if (!group.Awards.empty()) {
      Merge(combined, ConvertToAwardDefine(group));
    }
  }
  return combined;
}

std::vector<AwardDefine> InChestRewardDataSorter::SortByPerformancePriority(std::vector<AwardDefine> awards) {
  return SortListFromSmallToBig(std::move(awards), [](const AwardDefine& award) {
    // The raw type comes second to keep kinds that share a rank together, such as two currencies;
    // the id then fixes the order within one type.
    return std::tuple(PriorityOf(award.Type()), award.AwardType, award.AwardItemID);
  });
}

}  // namespace zandrel
