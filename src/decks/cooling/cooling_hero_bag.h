// The guild war's and the contest's decks in the reusable hero bag. Each edit goes to the server, and the stored decks
// change only once it agrees; a resting deck shows its time left and takes no edit until it has rested.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/arcane_parser.h"
#include "decks/cooling/cooling_hero_bag_observer.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/cooling_decks.h"
#include "decks/model/open_hero_bag_data.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class AccountInfo;
class ArcaneFacade;
class CopyBagHeroObserver;
class CoolingHeroBagEditHeroHandler;
class CoolingHeroBagSwitchArcaneHandler;
class CoolingHeroBagSwitchMasteryHandler;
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

class CoolingHeroBagFacade {
 public:
  // Expects the kind's decks to have been fetched, and the index to be among them.
  void OpenPanel(CoolingDeckType deckType, int deckIndex);
  void ClosePanel();
  void RegisterOnPanelClosed(Callback<> action) { onPanelClosed_ = std::move(action); }
  // Hear the deck's arcane, the arcanes it may take and the mode; and the deck's id, the player's level and its set.
  void RegisterOnNeedSelectArcane(Callback<ArcaneIDType, std::vector<ArcaneState>, ArcaneOpenMode> action);
  void RegisterOnNeedOpenMastery(Callback<int, int, std::string> action);
  void OnNeedSwitchArcane(ArcaneIDType arcaneId);
  void OnNeedSwitchMastery(const std::string& masterySet);
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void SelectDeck_(int deckIndex);
  void RefreshPanel_();
  void RefreshPanelWithProtocol_(Callback<> onSuccess);
  void StartUpdateDeckRemainTime_();
  void KeepUpdatingDeckRemainTime_();
  void Paste_(const CopyBagHeroData& copy);
  void OnPanelClosed_();

  Inject<CoolingHeroBagObserver> observer_;
  Inject<HeroBagObserver> heroBagObserver_;
  Inject<OpenCoolingHeroBagDataBuilder> openCoolingHeroBagDataBuilder_;
  Inject<CoolingHeroBagLocalModel> coolingHeroBagLocalModel_;
  EventInvoker eventInvoker_;
  Inject<CoolingHeroBagSwitchArcaneHandler> coolingHeroBagSwitchArcaneHandler_;
  Inject<CoolingHeroBagSwitchMasteryHandler> coolingHeroBagSwitchMasteryHandler_;
  Inject<CoolingHeroBagEditHeroHandler> coolingHeroBagEditHeroHandler_;
  Inject<SetCoolingDeckSetQueueCommand> setCoolingDeckSetQueueCommand_;
  Inject<GetCoolingDeckInfoQueueCommand> getCoolingDeckInfoQueueCommand_;
  Inject<CopyBagHeroObserver> copyBagHeroObserver_;
  Callback<> onPanelClosed_;
  // Another feature may open the bag on a deck of its own once this one has closed it.
  bool isShowingCoolingDeck_ = false;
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
