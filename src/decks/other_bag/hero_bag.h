// The reusable hero bag's screen: the bag on a deck that another feature opens, and its close button.
#pragma once

#include "decks/bag/hero_bag_views.h"
#include "decks/model/open_hero_bag_data.h"
#include "framework/view/view_factory.h"

namespace zandrel {

class HeroBagDeckDataBuilder;
class HeroBagOwnedInfoBuilder;
class HeroBagPoolDataBuilder;
class HeroBagSelectDeckDropListView;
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

}  // namespace zandrel
