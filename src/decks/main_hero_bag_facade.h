// The lobby's deck editor: the current deck above the heroes that are not in it.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

class CaptainInfoPresenter;
class GetPlayerAllHeroesInfoLocalModel;
class HeroBagModifyDeckNameHandler;
class HeroBagParser;
class HeroBagUnlockDeckHandler;
class HintNewHeroLocalTxtModel;
class MainHeroBagDropDownMenuHandler;
class MainHeroBagEditHeroHandler;
class MainHeroBagPresenter;
class MainHeroBagSelectDeckHandler;
class MainHeroBagView;
class Object;
class ScrollingScreenPresenter;
struct MainHeroBagLocalModel;

class MainHeroBagFacade {
 public:
  // Once, before SetUp. The page stays hidden until it is opened.
  void PlaceOn(Object& page);
  void SetUp();
  void OnUpdate();

  // On a new device, the heroes that the player already owns are not marked as new.
  void InitializeNewHeroData();
  void OpenPanel();
  // Does nothing before the page was first opened, when the deck may not be known yet. Out of sight, the page is drawn
  // again as it next comes into sight, and only the dots that its redraw works out are told now.
  void RefreshPanel();
  // Once the decks are read again, as after an edit whose answer went unheard: the bag shows them as the server holds
  // them, and a choice of a slot that stood on the deck of before closes.
  void ShowDecksAsRead();
  void ClosePanel();
  // Glides to the first card or button whose red dot is lit.
  void RevealFirstMark();

  void RegisterOnNeedSelectArcane(Callback<> action) { onSelectArcane_ = std::move(action); }
  void RegisterOnNeedOpenMastery(Callback<> action) { onOpenMastery_ = std::move(action); }
  void RegisterOnDeckSelected(Callback<> action) { onDeckSelected_ = std::move(action); }
  void RegisterOnPanelRefreshed(Callback<> action);

 private:
  void ConnectButtons_();
  void ConnectCards_();
  void SelectDeck_(int deckIndex);
  void UnlockDeck_(int deckIndex);
  void RenameDeck_();
  void RedrawPanel_();

  Inject<MainHeroBagView> view_;
  Inject<MainHeroBagPresenter> presenter_;
  Inject<MainHeroBagLocalModel> model_;
  Inject<CaptainInfoPresenter> captainInfo_;
  Inject<MainHeroBagEditHeroHandler> edits_;
  Inject<MainHeroBagSelectDeckHandler> selectDeck_;
  Inject<MainHeroBagDropDownMenuHandler> menu_;
  Inject<HeroBagModifyDeckNameHandler> rename_;
  Inject<HeroBagUnlockDeckHandler> unlock_;
  Inject<HeroBagParser> bag_;
  Inject<HeroCardDetailObserver> heroCard_;
  Inject<HintNewHeroLocalTxtModel> newHeroes_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<ScrollingScreenPresenter> pages_;
  bool wasOpened_ = false;
  Callback<> onPanelRefreshed_;
  Callback<> onSelectArcane_;
  Callback<> onOpenMastery_;
  Callback<> onDeckSelected_;
};

}  // namespace zandrel
