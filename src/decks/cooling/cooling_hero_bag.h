// The guild war's and the contest's decks in the reusable hero bag. Each edit goes to the server, and the stored decks
// change only once it agrees; a resting deck shows its time left and takes no edit until it has rested.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/arcane_parser.h"
#include "decks/cooling/cooling_hero_bag_facade.h"
#include "decks/model/cooling_decks.h"
#include "decks/model/open_hero_bag_data.h"

namespace zandrel {

class AccountInfo;
class ArcaneFacade;
class MasteryFacade;
class MasteryParser;

// The deck being edited, which the edits act on until the bag opens on another.
class CoolingHeroBagLocalModel {
 public:
  void SetCurrentDeckInfo(CoolingDeckType deckType, int deckIndex) {
    currentDeckType_ = deckType;
    currentDeckIndex_ = deckIndex;
  }
  CoolingDeckType GetCurrentDeckType() const { return currentDeckType_; }
  int GetCurrentDeckIndex() const { return currentDeckIndex_; }
  // The stored answer of the current kind, as edits leave it.
  const GetCoolingDeckInfoResultPackage& GetCurrentCoolingInfoPackage() const {
    return decks_->GetPackage(currentDeckType_);
  }
  const DeckSet& GetCurrentDeckData() const { return decks_->GetDeck(currentDeckType_, currentDeckIndex_); }

 private:
  Inject<GetCoolingDeckInfoLocalModel> decks_;
  CoolingDeckType currentDeckType_ = CoolingDeckType::Guild;
  int currentDeckIndex_ = 0;
};

class CoolingHeroBagSwitchArcaneBuilder {
 public:
  // A contest deck may not take another's arcane; the war's decks may share one.
  std::vector<ArcaneIDType> GetAvliableArcaneIDs() const;
  // At the level that the kind lends them.
  std::vector<ArcaneState> BuildAvliableArcaneStatuses() const;
  ArcaneOpenMode GetCurrentArcaneOpenMode() const;

 private:
  bool IsOtherDecksInUsingArcane_(ArcaneIDType arcaneId) const;

  Inject<CoolingHeroBagLocalModel> coolingHeroBagLocalModel_;
  Inject<ArcaneParser> arcaneParser_;
};

class OpenCoolingHeroBagDataBuilder {
 public:
  // A resting deck is locked in every slot, and can be neither cleared nor pasted over.
  OpenHeroBagData Build() const;
  std::string GetDeckRemainTime() const;
  bool IsDeckInCD() const { return GetDeckRemainSeconds_() > 0; }

 private:
  int GetDeckRemainSeconds_() const;
  HeroBagDeckArcaneData BuildArcane_(const DeckSet& deck) const;

  Inject<CoolingHeroBagLocalModel> coolingHeroBagLocalModel_;
  Inject<ArcaneParser> arcaneParser_;
  Inject<CoolingDeckParser> coolingDecks_;
  Inject<MasteryParser> masteryParser_;
  Inject<AccountInfo> accountInfo_;
  Inject<CoolingHeroBagSwitchArcaneBuilder> arcanes_;
};

// Opens the arcane list and the mastery panel for the bag, and hands their results back when they close.
class CoolingHeroBagSetter {
 public:
  void SetUp();
  void OnUpdate(float deltaTime) { coolingHeroBagFacade_->OnUpdate(deltaTime); }

 private:
  Inject<CoolingHeroBagFacade> coolingHeroBagFacade_;
  Inject<ArcaneFacade> arcaneFacade_;
  Inject<MasteryFacade> masteryFacade_;
};

}  // namespace zandrel
