// The hero page of the bag screen, and the note that explains the leader.
#pragma once

#include "decks/bag/hero_bag_views.h"
#include "decks/widgets/bag_page_view.h"
#include "framework/view/view_factory.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class HeroBagSelectDeckDropListView;
class HeroFilterView;
class MainHeroBagDeckDataBuilder;
class MainHeroBagPoolDataBuilder;
struct MainHeroBagLocalModel;

class MainHeroBagView : public UIViewBase {
 public:
  // Where its bag begins, below the bars and the tabs. The panels that lie over the deck move down as far.
  static constexpr float kBagOffsetY = -161;

  BagPageView& Tabs() const { return *tabs_; }
  HeroBagViewBase& Bag() const { return *bag_; }
  Object& LeaderInfo() const { return *leaderInfo_; }

 private:
  void SetUpHook_() override { Hide(); }

  Child<BagPageView> tabs_{this, "bag_tabs"};
  Child<HeroBagViewBase> bag_{this, "bag"};
  Child<Object> leaderInfo_{this, "leader_info"};
};

class CaptainInfoPresenter {
 public:
  void OpenPanel() { view_->LeaderInfo().SetActive(true); }
  // The next touch closes it, wherever it is.
  void OnUpdate();

 private:
  Inject<MainHeroBagView> view_;
  Inject<TouchScreenAssistant> touches_;
};

class MainHeroBagPresenter {
 public:
  void OpenPanel();
  void RefreshPanel();
  void ClosePanel();
  void RegisterOnPanelRefreshed(Callback<> action) { onPanelRefreshed_ = std::move(action); }

  void SortByNextAbility();
  void OpenFilter();
  // Both hear a deck's index.
  void OpenDropList(Callback<int> onSelect, Callback<int> onUnlock);
  void SetSwapping(bool isSwapping) { view_->Bag().SetSwapping(isSwapping); }
  void RevealFirstMark() { view_->Bag().RevealFirstMark(); }

 private:
  Inject<MainHeroBagView> view_;
  Inject<ILazyViewFactory<HeroBagSelectDeckDropListView>> dropList_;
  Inject<ILazyViewFactory<HeroFilterView>> filter_;
  Inject<MainHeroBagLocalModel> model_;
  Inject<MainHeroBagDeckDataBuilder> deck_;
  Inject<MainHeroBagPoolDataBuilder> pool_;
  Callback<> onPanelRefreshed_;
};

}  // namespace zandrel
