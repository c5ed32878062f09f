// The main bag's edits of the current deck. Each goes to the server first, and changes the deck only once accepted.
#pragma once

#include "decks/model/deck_edits.h"
#include "decks/model/deck_steps.h"
#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

class AccountInfo;
class CardSetOperatorMenuPresenter;
class CopyBagHeroObserver;
class DialogObserver;
class GameSoundPlayer;
class HeroBagParser;
class LocalizationTextDefineModel;
class MainHeroBagDeckDataBuilder;
class MainHeroBagPoolDataBuilder;
class MainHeroBagPresenter;
class SwapBagHeroPresenter;
struct OpenSwapBagHeroPanelData;

// What a hero's card offers.
class MainHeroBagEditHeroHandler {
 public:
  void StartRemoveFlow(int slot);
  void StartSwapDeckHeroFlow(int slot);
  // Into the first empty slot; only a full deck asks where.
  void StartPutHeroToDeckFlow(int heroId, HeroTransState form);
  void StartSetTransStateFlow(int slot, HeroTransState form);
  // Once the decks are read again, as after a put or a swap whose answer went unheard: a choice of a slot whose deck
  // the server holds otherwise now, the edit done, closes, and the bag shows the deck as the server holds it. One whose
  // deck is as it was stays open, to be tapped again.
  void ShowAsRead();

 private:
  void ChooseSlot_(OpenSwapBagHeroPanelData data, Callback<int> onChosen);
  void Swap_(int slot, int target);
  void Put_(int heroId, int target, HeroTransState form);
  void EndSwapping_();
  void Greet_(int heroId, int slot);
  void SayFailed_(const char* actionKey);

  Inject<HeroBagParser> bag_;
  Inject<GetHeroDeckLocalModel> decks_;
  Inject<MainHeroBagPresenter> presenter_;
  Inject<MainHeroBagDeckDataBuilder> deckCards_;
  Inject<MainHeroBagPoolDataBuilder> poolCards_;
  Inject<SwapBagHeroPresenter> swapPanel_;
  Inject<HeroCardDetailObserver> heroCard_;
  Inject<RemoveDeckHeroQueueCommand> remove_;
  Inject<SwapDeckHeroQueueCommand> swap_;
  Inject<PutHeroToDeckQueueCommand> put_;
  Inject<SetSingleHeroEvoStateQueueCommand> setForm_;
  Inject<GameSoundPlayer> sounds_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  // The deck's heroes as the open choice of a slot found them; empty while none is open.
  std::vector<int> choosingOn_;
};

class MainHeroBagSelectDeckHandler {
 public:
  void StartFlow(int deckIndex, Callback<> onSuccess);

 private:
  void WithDeck_(int deckId, Callback<> then);

  Inject<HeroBagParser> bag_;
  Inject<SetCurrentDeckQueueCommand> setCurrentDeck_;
  Inject<GetDeckQueueCommand> getDeck_;
};

// Clears, copies and pastes the whole deck.
class MainHeroBagDropDownMenuHandler {
 public:
  void OpenMenu();

 private:
  void Clear_();
  void Copy_();
  void Paste_();
  void OnPasted_(bool isAccepted);
  void Reload_(Callback<> then = {});

  Inject<CardSetOperatorMenuPresenter> menu_;
  Inject<MainHeroBagPresenter> presenter_;
  Inject<CopyBagHeroObserver> clipboard_;
  Inject<HeroBagParser> bag_;
  Inject<GetHeroDeckLocalModel> decks_;
  Inject<ClearDeckHeroQueueCommand> clear_;
  Inject<SetDeckSetQueueCommand> setDeck_;
  Inject<GetDeckQueueCommand> getDeck_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  QueuedCommandSequenceTrigger chain_;
};

}  // namespace zandrel
