// The cooling bag's answers to the reusable bag's requests: each sends its call, and on success edits the stored
// decks and redraws; a refusal is told and changes nothing.
#pragma once

#include <string>
#include <vector>

#include "boosts/model/arcane_parser.h"
#include "decks/hero_bag_observer.h"
#include "decks/model/cooling_decks.h"
#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

class AccountInfo;
class CoolingHeroBagLocalModel;
class CoolingHeroBagSwitchArcaneBuilder;
class DialogObserver;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class OpenCoolingHeroBagDataBuilder;

// What the three handlers share: the current deck, its test of rest, its messages and its redraw.
class CoolingHeroBagHandlerBase {
 protected:
  // Tells the player, when the deck still rests.
  bool CheckDeckInCD_();
  void ShowPopUpMsgDialog_(const char* key);
  void RefreshBag_();
  CoolingDeckType DeckType_() const;
  int DeckIndex_() const;
  int DeckID_() const;

  Inject<CoolingHeroBagLocalModel> coolingHeroBagLocalModel_;
  Inject<CoolingDeckParser> coolingDeckParser_;
  Inject<GetCoolingDeckInfoLocalModel> coolingDecks_;
  Inject<DialogObserver> dialogObserver_;
  Inject<OpenCoolingHeroBagDataBuilder> openCoolingHeroBagDataBuilder_;
  Inject<HeroBagObserver> heroBagObserver_;
};

class CoolingHeroBagEditHeroHandler : CoolingHeroBagHandlerBase {
 public:
  // Fetches the decks anew and redraws, as a clear needs.
  void RegisterOnNeedRefreshBagWithProtocol(Callback<> action) {
    onNeedRefreshBagWithProtocolEvent_ = std::move(action);
  }
  void OnNeedClearDeck();
  void OnNeedRemoveDeckHero(int slotIndex);
  void SendSwapDeckHeroProtocol(int selectedSlotIndex, int targetSlotIndex);
  void SendPutHeroToDeckProtocol(int selectedHeroID, int targetSlotIndex, HeroTransState heroTransState);
  void OnNeedSetDeckHeroTransState(int slotIndex, HeroTransState state);

 private:
  void OnSwapHeroSuccess_();
  void PlayHeroVoice_(int heroId, int targetSlot);
  void ShowSwapBagHeroErrorPopUpMsgDialog_(const char* actionKey);

  Inject<RemoveCoolingDeckHeroQueueCommand> removeCoolingDeckHeroQueueCommand_;
  Inject<SwapCoolingDeckHeroQueueCommand> swapCoolingDeckHeroQueueCommand_;
  Inject<PutHeroToCoolingDeckQueueCommand> putHeroToCoolingDeckQueueCommand_;
  Inject<SetCoolingDeckSingleHeroEvoStateQueueCommand> setCoolingDeckSingleHeroEvoStateQueueCommand_;
  Inject<ClearCoolingDeckQueueCommand> clearCoolingDeckQueueCommand_;
  Inject<LocalizationTextDefineModel> localizationTextDefineModel_;
  Inject<GameSoundPlayer> gameSoundPlayer_;
  Inject<HeroCardDetailObserver> heroCardDetailObserver_;
  Callback<> onNeedRefreshBagWithProtocolEvent_;
};

class CoolingHeroBagSwitchArcaneHandler : CoolingHeroBagHandlerBase {
 public:
  void RegisterOnNeedSelectArcane(Callback<ArcaneIDType, std::vector<ArcaneState>, ArcaneOpenMode> action) {
    onNeedSelectArcaneEvent_ = std::move(action);
  }
  void OnNeedSelectArcane();
  // Sends nothing for the arcane that the deck has.
  void OnNeedSwitchArcane(ArcaneIDType arcaneID);

 private:
  Inject<CoolingHeroBagSwitchArcaneBuilder> coolingHeroBagSwitchArcaneBuilder_;
  Inject<SwitchCoolingArcaneQueueCommand> switchCoolingArcaneQueueCommand_;
  Callback<ArcaneIDType, std::vector<ArcaneState>, ArcaneOpenMode> onNeedSelectArcaneEvent_;
};

class CoolingHeroBagSwitchMasteryHandler : CoolingHeroBagHandlerBase {
 public:
  void RegisterOnNeedOpenMastery(Callback<int, int, std::string> action) {
    onNeedOpenMasteryEvent_ = std::move(action);
  }
  void OnNeedOpenMastery();
  // Sent even unchanged: the panel hands its set back at every close.
  void OnNeedSwitchMastery(const std::string& masterySet);

 private:
  Inject<AccountInfo> accountInfo_;
  Inject<SwitchCoolingMasteryQueueCommand> switchCoolingMasteryQueueCommand_;
  Callback<int, int, std::string> onNeedOpenMasteryEvent_;
};

}  // namespace zandrel
