// The records from which any hero bag is drawn: a deck panel above a pool of heroes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "heroes/model/hero_details.h"

namespace zandrel {

struct ArcaneDefine;

enum class HeroBagSelectorType { NoSelector, DropList, Buttons };
enum class HeroBagMasteryState { None, Normal, Hint };
enum class HeroBagDeckArcaneState { Empty, Owned, Boosted };

// A card for each slot of a deck, and none for an empty one.
using DeckCards = std::vector<std::optional<CharacterContentData>>;

struct HeroBagDeckSelectorData {
  HeroBagSelectorType SelectorType = HeroBagSelectorType::NoSelector;
  int UnlockedDeckAmount = 0;
  int DeckAmount = 0;
  int SelectedIndex = 0;
  std::vector<std::string> DeckNames;

  std::string GetCurrentDeckName() const { return HasIndex(DeckNames, SelectedIndex) ? DeckNames[SelectedIndex] : ""; }
};

struct HeroBagDeckArcaneViewData {
  HeroBagDeckArcaneState State = HeroBagDeckArcaneState::Empty;
  bool EnableRedDot = false;
  const ArcaneDefine* Arcane = nullptr;
  std::string ArcaneLv;
};

struct HeroBagDeckStatusData {
  int HP = 0;
  int Attack = 0;
  int Shield = 0;

  void Add(const HeroStatusInformation& hero) {
    HP += hero.Heart;
    Attack += hero.Attack;
    Shield += hero.Shield;
  }
};

struct HeroBagDeckViewData {
  HeroBagDeckSelectorData SelectorData;
  bool HasRemainTime = false;
  bool HasClearDeckButton = false;
  bool HasLeaderInfo = false;
  HeroBagDeckArcaneViewData ArcaneData;
  HeroBagMasteryState MasteryState = HeroBagMasteryState::None;
  HeroBagDeckStatusData StatusData;
  DeckCards Heroes;
  std::vector<int> LockedSlots;
};

struct HeroBagNotOwnedHeroViewData {
  int HeroId = 0;
  Sprite CardIcon;
  Sprite CardFrame;
  std::string UnlockMessage;
  bool CanEvo = false;
  Callback<> OnClickButtonEvent;
};

struct HeroBagPoolViewData {
  // Both filtered and sorted.
  std::vector<CharacterContentData> Owned;
  std::vector<HeroBagNotOwnedHeroViewData> NotOwned;
  // Off for a pool of lent heroes, which has another title and no count.
  bool EnableOwnedInfo = false;
  std::string OwnedInfo;
  CharacterAbilityType SortBagBy = CharacterAbilityType::Level;
  bool IsFiltered = false;
};

// What the buttons of a bag do.
struct HeroBagActions {
  Callback<> OpenLeaderInfo;
  Callback<> OpenSelectDeckDropList;
  Callback<int> SelectDeck;
  Callback<> ModifyDeckName;
  Callback<> OpenDropDownMenu;
  Callback<> ClearDeck;
  Callback<> SelectArcane;
  Callback<> OpenMastery;
  Callback<> SortBag;
  Callback<> OpenHeroFilter;
};

}  // namespace zandrel
