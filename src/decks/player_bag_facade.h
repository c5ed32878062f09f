// The bag screen: which of its pages is in front, and the red dots that lead to them.
#pragma once

#include <functional>
#include <map>

#include "decks/widgets/bag_page_view.h"
#include "framework/inject/inject.h"

namespace zandrel {

class ArcaneParser;
class HeroAchievementParser;
class HintNewHeroLocalTxtModel;
class MainHeroBagFacade;
class MainHeroBagView;
class StoreHintFacade;
class MasteryParser;
class ScrollingScreenPresenter;

struct PlayerBagPage {
  Handle<BagPageView> Tabs;
  Callback<> Open;
  Callback<> Close;
  Callback<> Rebuild;
  std::function<bool()> HasHint;
  // Its tab, tapped in front while its dot is lit, leads to what lit it.
  Callback<> RevealHint;
};

class PlayerBagFacade {
 public:
  // Adds the heroes' page, which is in front at first.
  void SetUp();
  // A tab is hidden until its page has been added.
  void AddPage(PlayerBagPageState state, PlayerBagPage page);
  bool IsCurrentPage(PlayerBagPageState state) const { return state == pageState_; }

  // At once while the bag's page is in sight, else as it next comes into sight.
  void RebuildCurrentBag();
  // Works out the dots of the tabs anew, and tells whether any is lit, for the bag's button on the lower bar.
  void RefreshBagHint();
  void RegisterOnBagHintRefreshed(Callback<bool> action) { onBagHintRefreshed_ = std::move(action); }

 private:
  void RebuildCurrentBagInSight_() { pages_.at(pageState_).Rebuild(); }
  void OnClickTab_(PlayerBagPageState state);
  bool HasHeroHint_() const;

  Inject<MainHeroBagFacade> heroBag_;
  Inject<MainHeroBagView> heroBagView_;
  Inject<StoreHintFacade> storeHint_;
  Inject<HintNewHeroLocalTxtModel> newHeroes_;
  Inject<ArcaneParser> arcanes_;
  Inject<MasteryParser> mastery_;
  Inject<HeroAchievementParser> achievements_;
  Inject<ScrollingScreenPresenter> lobbyPages_;
  std::map<PlayerBagPageState, PlayerBagPage> pages_;
  PlayerBagPageState pageState_ = PlayerBagPageState::Hero;
  Callback<bool> onBagHintRefreshed_;
};

}  // namespace zandrel
