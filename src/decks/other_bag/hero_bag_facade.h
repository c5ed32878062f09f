// The reusable hero bag: a screen that another feature opens on a deck of its own, through `HeroBagObserver`.
#pragma once

#include "decks/hero_bag_observer.h"
#include "decks/model/open_hero_bag_data.h"
#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

class CardSetOperatorMenuPresenter;
class DialogObserver;
class HeroBagCopyPasteHandler;
class HeroBagModifyDeckNameHandler;
class HeroBagPresenter;
class HeroBagSwapHeroHandler;
class HeroBagUnlockDeckHandler;
struct HeroBagLocalModel;

// Runs what the bag handles itself (sorting, filtering, the menus, unlocking, renaming, copying, choosing a slot), and
// hands every edit to the opener.
class HeroBagFacade {
 public:
  void SetUp();

 private:
  void OpenPanel_(const OpenHeroBagData& data);
  void RefreshPanel_(const OpenHeroBagData& data);
  void ClosePanel_();
  void OnSwapHeroSuccess_(const OpenHeroBagData& data);
  void ConnectCards_();
  void OnNeedUnlockDeck_(int deckIndex);
  void OnNeedModifyDeckName_();
  void OnNeedOpenDropDownMenu_();
  void OnNeedClearDeck_();
  void OnNeedRemoveDeckHero_(int slot);

  Inject<HeroBagPresenter> presenter_;
  Inject<CardSetOperatorMenuPresenter> menu_;
  Inject<HeroBagObserver> owner_;
  Inject<HeroCardDetailObserver> heroCard_;
  Inject<HeroBagSwapHeroHandler> swap_;
  Inject<HeroBagCopyPasteHandler> copyPaste_;
  Inject<DialogObserver> dialogs_;
  Inject<HeroBagLocalModel> model_;
  Inject<HeroBagModifyDeckNameHandler> rename_;
  Inject<HeroBagUnlockDeckHandler> unlock_;
};

}  // namespace zandrel
