// The upper half of a hero bag: the deck's slots, its arcane, its totals and its buttons.
#pragma once

#include "boosts/widgets/boost_views.h"
#include "decks/model/hero_bag_data.h"
#include "heroes/widgets/hero_card_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/tabs.h"

namespace zandrel {

// Names a card after its hero, so that a script or a tutorial finds it wherever it lies.
void NameAfterHero(Object& card, int heroId);

class DeckSlotView : public UIViewBase {
 public:
  void SetHero(const std::optional<CharacterContentData>& hero, bool isLocked);
  void RegisterOnClickEmpty(Callback<> action) { empty_->RegisterOnClick(std::move(action)); }
  // Makes the slot a target, with or without a card on it. An open one wiggles.
  void Offer(Callback<> onChosen);

 private:
  Child<CharacterContentView> card_{this, "hero"};
  Child<UIButtonView> empty_{this, "empty"};
  Child<Animator> emptyAnimator_{this, "empty"};
  Child<Object> plus_{this, "empty/plus"};
  Child<Object> lock_{this, "lock"};
};

class HeroBagArcaneView : public UIViewBase {
 public:
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void SetData(const HeroBagDeckArcaneViewData& data);

 private:
  Child<UIButtonView> button_{this, ""};
  Child<ArcaneIconView> icon_{this, "arcane_icon"};
  Child<UITextView> level_{this, "arcane_level"};
  Child<Object> boostedHint_{this, "boosted"};
  Child<Object> redDot_{this, "dot"};
};

class HeroBagDeckView : public UIViewBase {
 public:
  void SetActions(const HeroBagActions& actions);
  void RegisterOnClickEmptySlot(const Callback<>& action);
  void SetData(const HeroBagDeckViewData& data);
  void UpdateRemainTime(std::string_view text) { remainTime_->SetText(text); }
  void SetSlotsVisible(bool visible) { slotsRoot_->SetActive(visible); }

 private:
  void SetSelector_(const HeroBagDeckSelectorData& selector);

  ViewList<UITabView> deckButtons_{this, "deck_buttons", "decks/parts/deck_button"};
  Child<Object> dropListRoot_{this, "deck_title"};
  Child<UITextView> deckName_{this, "deck_name"};
  Child<UIButtonView> openDropList_{this, "select_deck"};
  Child<UIButtonView> rename_{this, "rename"};
  Child<UIButtonView> openMenu_{this, "deck_menu"};
  Child<UIButtonView> clear_{this, "clear"};
  Child<UIButtonView> leader_{this, "leader"};
  Child<Object> leaderInfoMark_{this, "leader/more"};
  Child<Object> remainTimeRoot_{this, "rest"};
  Child<UITextView> remainTime_{this, "rest/time"};
  Child<HeroBagArcaneView> arcane_{this, "arcane"};
  Child<UIButtonView> mastery_{this, "mastery"};
  Child<Object> masteryRedDot_{this, "mastery/dot"};
  Child<UITextView> hp_{this, "total_health/label"};
  Child<UITextView> attack_{this, "total_attack/label"};
  Child<UITextView> shield_{this, "total_shield/label"};
  Child<Object> slotsRoot_{this, "slots"};
  Children<DeckSlotView> slots_{this, "slot"};
  Callback<int> onSelectDeck_;
};

// Fills a deck's slots, of which there may be more than cards.
void ShowDeckCards(const Children<DeckSlotView>& slots, const DeckCards& cards, const std::vector<int>& lockedSlots);

}  // namespace zandrel
