// A grid of any number of cards inside a scroll view, of which only the rows in sight have views.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "decks/bag/deck_views.h"
#include "framework/view/view_pool.h"

namespace zandrel {

// The arithmetic of a grid. Distances run down from its top edge.
struct PoolGridShape {
  struct Range {
    int First = 0;
    int End = 0;

    bool Holds(int index) const { return index >= First && index < End; }
  };

  float Height(int amount) const;
  // Of a card's centre from the middle of the top edge, with y up.
  Vec2 PositionOf(int index) const;
  Range InSight(int amount, float viewportTop, float viewportHeight) const;

  Vec2 Cell;
  int AmountPerRow = 1;
};

// The template's fields give `cell`, `columns` and `cardTemplate`.
class PoolGridBase : public UIViewBase {
 protected:
  void SetUpHook_() override;
  PoolGridShape::Range InSightOf_(const RectTransform& viewport, int amount) const;
  // How far the viewport has to move down for the card's row to stand at its top edge.
  float DistanceTo_(const RectTransform& viewport, int index) const;
  void Place_(UIViewBase& card, int index) const;

  PoolGridShape shape_;
  std::string cardTemplate_;
};

template <class CardView, class CardData>
class PoolGrid : public PoolGridBase {
 public:
  // Shows nothing until the next Follow.
  void SetCards(std::vector<CardData> cards) {
    cards_ = std::move(cards);
    pool_.PutAll();
    shown_.clear();
    GetRect().SetHeight(shape_.Height(Count(cards_)));
  }

  // Of the first card that `isWanted` picks, if any; see DistanceTo_.
  std::optional<float> DistanceToFirst(const RectTransform& viewport,
                                       const std::function<bool(const CardData&)>& isWanted) const {
    const auto found = std::ranges::find_if(cards_, isWanted);
    if (found == cards_.end()) return std::nullopt;
    return DistanceTo_(viewport, static_cast<int>(found - cards_.begin()));
  }

  // Moves the views of the cards that have left the viewport to those that have entered it.
  void Follow(const RectTransform& viewport) {
    const PoolGridShape::Range inSight = InSightOf_(viewport, Count(cards_));
    std::erase_if(shown_, [&](const auto& entry) {
      if (!inSight.Holds(entry.first)) pool_.Put(*entry.second);
      return !inSight.Holds(entry.first);
    });
    for (int index = inSight.First; index < inSight.End; ++index) {
      if (!shown_.contains(index)) ShowCard_(index);
    }
  }

 private:
  void SetUpHook_() override {
    PoolGridBase::SetUpHook_();
    pool_.SetUp(cardTemplate_, GetObject());
  }

  void ShowCard_(int index) {
    CardView& view = pool_.Get();
    view.SetContent(cards_[index]);
    NameAfterHero(view.GetObject(), cards_[index].HeroId);
    Place_(view, index);
    shown_.emplace(index, view);
  }

  std::vector<CardData> cards_;
  ViewPool<CardView> pool_;
  std::map<int, Handle<CardView>> shown_;
};

}  // namespace zandrel
