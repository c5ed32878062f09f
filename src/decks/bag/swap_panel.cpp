/*
 * Shows a deck's slots as targets around the hero to be placed, and reports the chosen slot or the
 * cancellation through callbacks. The presenter shows the view, fills it and puts its own closing
 * step before the caller's cancel callback.
 */
#include "decks/bag/swap_panel.h"

namespace zandrel {

REGISTER_VIEW(SwapBagHeroView)

void SwapBagHeroView::SetData(const OpenSwapBagHeroPanelData& data, Callback<int> onSlot, Callback<> onClose) {
  content_->Rect().SetAnchoredPosition({0, data.ContentPosYOffset});
  ShowDeckCards(slots_, data.DeckHeroes, data.LockedDeckSlotIndexes);
  // Comes after ShowDeckCards, which sets the locks that Offer reads. Each callback keeps its own
  // copy of the slot number.
  for (int slot = 0; slot < Count(slots_); ++slot) slots_[slot].Offer([onSlot, slot] { onSlot(slot); });
  selectedHero_->SetContent(data.SelectedHero);
  selectedHero_->RegisterOnClick({});
  close_->RegisterOnClick(std::move(onClose));
}

void SwapBagHeroPresenter::OpenPanel(const OpenSwapBagHeroPanelData& data, Callback<int> onDeckHeroSelected,
                                     Callback<> onSwapCanceled) {
  view_->View().Show();
  view_->View().SetData(data, std::move(onDeckHeroSelected), [this, onSwapCanceled] {
    ClosePanel();
    onSwapCanceled();
  });
}

void SwapBagHeroPresenter::ClosePanel() {
  if (view_->IsViewActive()) view_->View().Hide();
}

}  // namespace zandrel
