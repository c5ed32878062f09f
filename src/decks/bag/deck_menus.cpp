/*
 * Fills the deck list and the clear, copy and paste menu with the actions that their caller
 * supplies. The deck list picks one action per row by whether the deck is unlocked, and the
 * operator menu turns a missing action into a disabled button.
 */
#include "decks/bag/deck_menus.h"

#include "decks/copy_bag_hero_observer.h"

namespace zandrel {

REGISTER_VIEW(HeroBagSelectDeckDropListView)
REGISTER_VIEW(CardSetOperatorMenuView)

void HeroBagSelectDeckDropListItemView::SetData(std::string_view name, bool isLocked, bool isCurrent,
                                                Callback<> onClick) {
  select_->SetVisible(!isLocked);
  locked_->SetActive(isLocked);
  current_->SetActive(isCurrent);
  name_->SetLiteralText(name);
  select_->RegisterOnClick(onClick);
  // Both buttons get the same action, since the list has already chosen between selecting and
  // unlocking.
  unlock_->RegisterOnClick(onClick);
}

void HeroBagSelectDeckDropListView::SetData(const HeroBagDeckSelectorData& selector, Callback<int> onSelect,
                                            Callback<int> onUnlock) {
  items_.Show(selector.DeckNames, [&](HeroBagSelectDeckDropListItemView& item, const std::string& name, int index) {
    // With 3 decks unlocked, indexes 0 to 2 select and index 3 asks to unlock.
    const bool isLocked = index >= selector.UnlockedDeckAmount;
    item.SetData(name, isLocked, index == selector.SelectedIndex,
                 [this, index, action = isLocked ? onUnlock : onSelect] {
                   action(index);
                   Hide();
                 });
  });
}

void CardSetOperatorMenuView::SetActions(const CardSetOperatorMenuActions& actions) {
  const auto offer = [](UIButtonView& button, const Callback<>& action) {
    button.SetButtonEnabled(static_cast<bool>(action));
    button.RegisterOnClick(action);
  };
  offer(*clear_, actions.Clear);
  offer(*copy_, actions.Copy);
  offer(*paste_, actions.Paste);
}

void CardSetOperatorMenuPresenter::OpenPanel(float offsetY, CardSetOperatorMenuActions actions) {
  // The actions came by value, so dropping Paste leaves the caller's own set intact, and
  // SetActions then disables the button.
  if (!clipboard_->IsCopied()) actions.Paste = nullptr;
  view_->View().SetActions(actions);
  view_->View().ShowAtAnchoredPosition({0, offsetY});
}

void CardSetOperatorMenuPresenter::ClosePanel() {
  if (view_->IsViewActive()) view_->View().Hide();
}

}  // namespace zandrel
