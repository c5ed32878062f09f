// The body that every hero bag shares (template "decks/bag"): the deck panel above the pool, in one scroll view.
#pragma once

#include <optional>
#include <string>

#include "decks/bag/deck_views.h"
#include "decks/bag/pool_grid.h"
#include "engine/widgets/scroll_view.h"

namespace zandrel {

class LockedHeroContentView : public UIViewBase {
 public:
  void SetContent(const HeroBagNotOwnedHeroViewData& data);

 private:
  Child<UIButtonView> button_{this, "card"};
  Child<Image> icon_{this, "avatar"};
  Child<Image> frame_{this, "rarity_frame"};
  Child<Object> canEvolve_{this, "can_evolve"};
  Child<UITextView> unlockText_{this, "unlock"};
};

class HeroBagPoolView : public UIViewBase {
 public:
  void SetActions(const HeroBagActions& actions);
  void SetData(HeroBagPoolViewData data);
  void Follow(const RectTransform& viewport);
  // How far the viewport has to move down to show the first owned hero with a red dot at its top, if any.
  std::optional<float> DistanceToFirstMark(const RectTransform& viewport) const;
  // What an empty pool says when no filter hides a hero: the bag's own heroes are all on show.
  void SetEmptyPoolKey(std::string key) { emptyPoolKey_ = std::move(key); }

 private:
  Child<UITextView> title_{this, "pool_title"};
  Child<UITextView> ownedInfo_{this, "owned_info"};
  Child<UIButtonView> sort_{this, "sort"};
  Child<UITextView> sortBy_{this, "sort/label"};
  Child<UIButtonView> filter_{this, "filter"};
  Child<Object> filtered_{this, "filter/filtered"};
  Child<Object> emptyNote_{this, "no_heroes"};
  Child<UITextView> emptyMessage_{this, "no_heroes/message"};
  Child<Object> notOwnedTitle_{this, "not_owned_title"};
  Child<PoolGrid<CharacterContentView, CharacterContentData>> owned_{this, "owned"};
  Child<PoolGrid<LockedHeroContentView, HeroBagNotOwnedHeroViewData>> notOwned_{this, "not_owned"};
  std::string emptyPoolKey_ = "BagPoolEmpty";
};

class HeroBagViewBase : public UIViewBase {
 public:
  void SetActions(const HeroBagActions& actions);
  void SetData(const HeroBagDeckViewData& deck, HeroBagPoolViewData pool);
  void UpdateDeckRemainTime(std::string_view text) { deck_->UpdateRemainTime(text); }
  void SetEmptyPoolKey(std::string key) { pool_->SetEmptyPoolKey(std::move(key)); }
  void ScrollToTop() { scroll_->SetOffset({}); }
  // Glides to the first red dot: up to the deck's when it has one, else down to the pool's first.
  void RevealFirstMark();
  // While the swap panel lays its own cards over the deck, the bag is at its top and shows no heroes.
  void SetSwapping(bool isSwapping);

 private:
  void SetUpHook_() override;
  void ShowCardsInSight_();

  Child<ScrollView> scroll_{this, ""};
  Child<HeroBagDeckView> deck_{this, "deck"};
  Child<HeroBagPoolView> pool_{this, "pool"};
  bool deckHasMark_ = false;
};

}  // namespace zandrel
