#include "decks/model/cooling_decks.h"

#include "framework/tools/collections.h"
#include "heroes/model/hero_ids.h"

namespace zandrel {

void GetCoolingDeckInfoLocalModel::SetPackage(CoolingDeckType deckType, GetCoolingDeckInfoResultPackage package) {
  package.DeckSets = SortListFromSmallToBig(std::move(package.DeckSets), &DeckSet::DeckID);
  std::erase_if(package.AvlHeroes, [](int heroId) { return !HeroJudgeSetting::CheckIsHuman(heroId); });
  packages_[deckType] = std::move(package);
}

const GetCoolingDeckInfoResultPackage& GetCoolingDeckInfoLocalModel::GetPackage(CoolingDeckType deckType) const {
  static const GetCoolingDeckInfoResultPackage kEmpty;
  const auto found = packages_.find(deckType);
  return found == packages_.end() ? kEmpty : found->second;
}

}  // namespace zandrel
