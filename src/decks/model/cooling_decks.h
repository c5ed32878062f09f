// The decks of the guild war and of the contest, as last fetched. A deck's team index is its place among its kind.
#pragma once

#include <map>
#include <vector>

#include "net/protocols/decks/cooling_decks.h"

namespace zandrel {

// TODO(decks): cooling-deck editor: its edits, and the steps that fetch these decks.
class GetCoolingDeckInfoLocalModel {
 public:
  // Sorts the decks by id, and keeps only collectable heroes as available.
  void SetPackage(CoolingDeckType deckType, GetCoolingDeckInfoResultPackage package);
  // An empty answer for a kind that has not been fetched.
  const GetCoolingDeckInfoResultPackage& GetPackage(CoolingDeckType deckType) const;
  bool IsCoolingInfoExist(CoolingDeckType deckType) const { return packages_.contains(deckType); }
  void RemoveCoolingInfo(CoolingDeckType deckType) { packages_.erase(deckType); }
  const std::vector<BoostedArcane>& GetBoostArcanes(CoolingDeckType deckType) const {
    return GetPackage(deckType).BoostArcanes;
  }

 private:
  std::map<CoolingDeckType, GetCoolingDeckInfoResultPackage> packages_;
};

}  // namespace zandrel
