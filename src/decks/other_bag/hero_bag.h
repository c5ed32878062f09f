// The reusable hero bag: a screen that another feature opens on a deck of its own, through `HeroBagObserver`.
#pragma once

#include "decks/bag/hero_bag_views.h"
#include "decks/hero_bag_observer.h"
#include "framework/view/view_factory.h"
#include "heroes/hero_card_detail_observer.h"

namespace zandrel {

class CardSetOperatorMenuPresenter;
class DialogObserver;
class HeroBagCopyPasteHandler;
class HeroBagDeckDataBuilder;
class HeroBagModifyDeckNameHandler;
class HeroBagOwnedInfoBuilder;
class HeroBagPoolDataBuilder;
class HeroBagSelectDeckDropListView;
class HeroBagSwapHeroHandler;
class HeroBagUnlockDeckHandler;
class HeroFilterView;
struct HeroBagLocalModel;

class HeroBagView : public UIViewBase {
 public:
  HeroBagViewBase& Bag() const { return *bag_; }
  void RegisterOnClose(Callback<> action) { close_->RegisterOnClick(std::move(action)); }

 private:
  // The pool is what the opener offers: an empty one says that no other hero may join, not where to find more.
  void SetUpHook_() override {
    bag_->SetEmptyPoolKey("HeroBagPoolEmpty");
    Hide();
  }

  Child<HeroBagViewBase> bag_{this, "bag"};
  Child<UIButtonView> close_{this, "close"};
};

class HeroBagPresenter {
 public:
  // Shows the bag at its top.
  void OpenPanel(const OpenHeroBagData& data);
  // Keeps the scroll.
  void RefreshPanel(const OpenHeroBagData& data);
  void Redraw();
  bool IsOpen() const { return view_->IsViewActive(); }
  void ClosePanel();
  void UpdateDeckRemainTime(std::string_view text) { view_->View().Bag().UpdateDeckRemainTime(text); }
  void SetSwapping(bool isSwapping) { view_->View().Bag().SetSwapping(isSwapping); }
  void SetActions(const HeroBagActions& actions, Callback<> onClose);

  void SortByNextAbility();
  // The confirmed options are the shown deck's.
  void OpenFilter();
  // Both hear a deck's index.
  void OpenDropList(Callback<int> onSelect, Callback<int> onUnlock);

 private:
  Inject<ILazyViewFactory<HeroBagView>> view_;
  Inject<ILazyViewFactory<HeroBagSelectDeckDropListView>> dropList_;
  Inject<ILazyViewFactory<HeroFilterView>> filter_;
  Inject<HeroBagLocalModel> model_;
  Inject<HeroBagOwnedInfoBuilder> ownedInfo_;
  Inject<HeroBagDeckDataBuilder> deck_;
  Inject<HeroBagPoolDataBuilder> pool_;
};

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
