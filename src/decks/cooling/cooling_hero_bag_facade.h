// The way another feature opens the reusable hero bag on a guild-war or contest deck of its own, hears it close, and
// answers the arcane and mastery panels that the bag asks for.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/arcane_parser.h"
#include "decks/cooling/cooling_hero_bag_observer.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/cooling_decks.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class CoolingHeroBagEditHeroHandler;
class CoolingHeroBagLocalModel;
class CoolingHeroBagSwitchArcaneHandler;
class CoolingHeroBagSwitchMasteryHandler;
class CopyBagHeroObserver;
class OpenCoolingHeroBagDataBuilder;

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
  // After an edit whose answer went unheard: the open deck is read again and shown as the server holds it.
  void ShowAsRead() {
    if (isShowingCoolingDeck_) RefreshPanelWithProtocol_({});
  }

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

}  // namespace zandrel
