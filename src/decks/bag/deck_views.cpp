/*
 * Fills the deck half of a bag from prepared view data and ties its buttons to the actions it is
 * given. HeroBagDeckView::SetData passes the data on to the selector, the arcane view and the
 * slots, and writes the totals itself. The slots are filled by ShowDeckCards, which the swap panel
 * uses too before it turns its slots into targets.
 */
#include "decks/bag/deck_views.h"

#include "framework/text/format.h"

namespace zandrel {

void NameAfterHero(Object& card, int heroId) { card.SetName(Format("hero_{0}", heroId)); }

// Walks the slots and not the cards: with 5 slots and 3 cards, slots 3 and 4 get no hero and show
// as empty. Cards beyond the last slot are not shown. The locked slots are zero-based indexes.
void ShowDeckCards(const Children<DeckSlotView>& slots, const DeckCards& cards, const std::vector<int>& lockedSlots) {
  for (int slot = 0; slot < Count(slots); ++slot)
    slots[slot].SetHero(HasIndex(cards, slot) ? cards[slot] : std::nullopt, Contains(lockedSlots, slot));
}

void DeckSlotView::SetHero(const std::optional<CharacterContentData>& hero, bool isLocked) {
  card_->SetVisible(hero.has_value());
  empty_->SetVisible(!hero);
  // A locked slot offers no place for a hero.
  plus_->SetActive(!isLocked);
  lock_->SetActive(isLocked);
  // The visibility and the lock are set before this exit, because an empty slot needs them too.
  if (!hero) return;
  card_->SetContent(*hero);
  NameAfterHero(card_->GetObject(), hero->HeroId);
}

// Call it after SetHero, since the animation depends on the lock that SetHero sets. The card and
// the empty button get the same callback because only one of them is visible at a time. A locked
// slot gets it as well, though it stays idle.
void DeckSlotView::Offer(Callback<> onChosen) {
  RegisterOnClickEmpty(onChosen);
  card_->RegisterOnClick(onChosen);
  lock_->IsActive() ? card_->PlayIdleAnim() : card_->PlayCueAnim();
  emptyAnimator_->Play(lock_->IsActive() ? "Idle" : "Cue");
}

void HeroBagArcaneView::SetData(const HeroBagDeckArcaneViewData& data) {
  // Both conditions have to hold: the next line dereferences the arcane, and an Empty state hides
  // one even if the data carries it.
  const bool hasArcane = data.State != HeroBagDeckArcaneState::Empty && data.Arcane;
  hasArcane ? icon_->SetArcane(*data.Arcane) : icon_->SetEmpty();
  level_->SetText(hasArcane ? data.ArcaneLv : "");
  boostedHint_->SetActive(data.State == HeroBagDeckArcaneState::Boosted);
  redDot_->SetActive(data.EnableRedDot);
}

void HeroBagDeckView::SetActions(const HeroBagActions& actions) {
  leader_->RegisterOnClick(actions.OpenLeaderInfo);
  openDropList_->RegisterOnClick(actions.OpenSelectDeckDropList);
  rename_->RegisterOnClick(actions.ModifyDeckName);
  openMenu_->RegisterOnClick(actions.OpenDropDownMenu);
  clear_->RegisterOnClick(actions.ClearDeck);
  arcane_->RegisterOnClick(actions.SelectArcane);
  mastery_->RegisterOnClick(actions.OpenMastery);
  // Kept in a field because the deck buttons are made later, in SetSelector_. They read it when
  // clicked, so new actions also reach buttons that are already on show.
  onSelectDeck_ = actions.SelectDeck;
}

void HeroBagDeckView::RegisterOnClickEmptySlot(const Callback<>& action) {
  for (const auto& slot : slots_) slot->RegisterOnClickEmpty(action);
}

void HeroBagDeckView::SetData(const HeroBagDeckViewData& data) {
  SetSelector_(data.SelectorData);
  remainTimeRoot_->SetActive(data.HasRemainTime);
  clear_->SetVisible(data.HasClearDeckButton);
  leader_->SetButtonEnabled(data.HasLeaderInfo);
  leaderInfoMark_->SetActive(data.HasLeaderInfo);
  arcane_->SetData(data.ArcaneData);
  // None hides the button, Hint shows it with a dot, and other states show it without one.
  mastery_->SetVisible(data.MasteryState != HeroBagMasteryState::None);
  masteryRedDot_->SetActive(data.MasteryState == HeroBagMasteryState::Hint);
  hp_->SetText(ToText(data.StatusData.HP));
  attack_->SetText(ToText(data.StatusData.Attack));
  shield_->SetText(ToText(data.StatusData.Shield));
  ShowDeckCards(slots_, data.Heroes, data.LockedSlots);
}

void HeroBagDeckView::SetSelector_(const HeroBagDeckSelectorData& selector) {
  dropListRoot_->SetActive(selector.SelectorType == HeroBagSelectorType::DropList);
  deckName_->SetLiteralText(selector.GetCurrentDeckName());
  // Selector types other than Buttons ask for 0 buttons, which leaves the row empty. With Buttons
  // and 3 decks, the labels run from 1 to 3 for the indexes 0 to 2.
  const int buttonCount = selector.SelectorType == HeroBagSelectorType::Buttons ? selector.DeckAmount : 0;
  deckButtons_.Show(buttonCount, [&](UITabView& button, int index) {
    button.SetText(ToText(index + 1));
    index == selector.SelectedIndex ? button.Select() : button.Deselect();
    button.RegisterOnClick([this, index] { onSelectDeck_(index); });
  });
}

}  // namespace zandrel
