// A deck that is not one of the player's main decks, as its owner hands it to a bag for editing.
#pragma once

#include <limits>
#include <string>
#include <vector>

#include "decks/model/hero_bag_data.h"

namespace zandrel {

struct HeroBagHeroStatus {
  int HeroID = kNoHero;
  int Lv = 0;  // 0: the player's own level of the hero.
  int EvoLv = 0;
};

struct HeroBagDeckHeroStatus {
  HeroBagHeroStatus Status;
  HeroTransState TransState = HeroTransState::Normal;
};

struct HeroBagDeckArcaneData {
  HeroBagDeckArcaneState State = HeroBagDeckArcaneState::Empty;
  ArcaneIDType ArcaneID = ArcaneIDType::None;
  int Lv = 0;
};

struct HeroBagDeckData {
  std::vector<HeroBagDeckHeroStatus> HeroStatuses;  // One for each slot.
  HeroBagDeckArcaneData ArcaneData;

  std::vector<int> HeroIDs() const {
    std::vector<int> heroIds;
    for (const HeroBagDeckHeroStatus& slot : HeroStatuses) heroIds.push_back(slot.Status.HeroID);
    return heroIds;
  }
};

struct OpenHeroBagRequiredData {
  int DeckID = 0;
  HeroBagDeckData DeckData;
  std::vector<HeroBagHeroStatus> HeroStatusesInPool;
};

struct OpenHeroBagOptionalData {
  // The heroes are the player's own, with experience and red dots, and not lent ones.
  bool EnableOwnedRelatedInfo = false;
  bool DisableSwitchHeroTransState = false;
  bool HasRemainTime = false;
  bool HasClearButton = false;
  bool EnableClear = true;
  bool EnablePaste = true;
  std::vector<ArcaneIDType> ArcaneIDsInPool;
  HeroBagMasteryState MasteryState = HeroBagMasteryState::None;
  int MasteryLv = 0;
  std::string MasterySet;
  std::vector<int> LockedDeckSlotIndexes;
  std::string LockedDeckSlotPopMsgKey;
  HeroBagSelectorType SelectorType = HeroBagSelectorType::NoSelector;
  int DeckAmount = 1;
  int UnlockedDeckAmount = std::numeric_limits<int>::max();
  int SelectedDeckIndex = 0;
  std::vector<std::string> DeckNames;
  // Skipped by the sort button. With all of them excluded the pool is sorted by level.
  std::vector<CharacterAbilityType> ExcludedSortAbilityTypes;

  bool IsLocked(int slot) const { return Contains(LockedDeckSlotIndexes, slot); }
};

struct OpenHeroBagData {
  OpenHeroBagRequiredData RequiredData;
  OpenHeroBagOptionalData OptionalData;
};

}  // namespace zandrel
