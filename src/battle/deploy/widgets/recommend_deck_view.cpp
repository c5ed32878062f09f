/*
 * Shows a page of up to three proposals and reports clicks by slot number, not by proposal. It
 * doesn't know which page is on show, so its user turns a slot back into a deck, refills the strip
 * on a page change and decides which arrows and frame to show.
 */
#include "battle/deploy/widgets/recommend_deck_view.h"

#include "engine/assets/fields.h"

namespace zandrel {

REGISTER_VIEW(RecommendDeckView)
REGISTER_VIEW(RecommendDeckHintView)

void RecommendSelection::SetProposal(const RecommendDeckSlotData& data) {
  // The two colours are read from the fields of the view's own object, so they are changed there
  // and not in code.
  const Fields fields = Fields::Of(GetObject());
  for (int row = 0; row < kRowCount; ++row) {
    rankClasses_[row].SetText(data.RankClass[row]);
    rankClasses_[row].SetColor(fields.Color(data.IsGreatClass[row] ? "greatClassColor" : "normalClassColor"));
  }
}

void RecommendDeckView::SetUpHook_() {
  Initialize();
  Hide();
}

void RecommendDeckView::Initialize() {
  // An empty page has no index 0, 1 or 2, so each slot is hidden and none is filled.
  SetRecommendDecks({});
  HideAllSelectFrame();
  SetChangePageButtonsActive(false, false);
}

void RecommendDeckView::SetRecommendDecks(std::span<const RecommendDeckSlotData> page) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    selections_[slot].SetVisible(HasIndex(page, slot));
    // The check also guards the read: a page of two fills slots 0 and 1 and never touches page[2].
    if (HasIndex(page, slot)) selections_[slot].SetProposal(page[slot]);
  }
}

void RecommendDeckView::SetSelectFrame(int slot) {
  for (int each = 0; each < kSlotCount; ++each) selections_[each].SelectFrame->SetActive(each == slot);
}

void RecommendDeckView::SetChangePageButtonsActive(bool prevButtonActive, bool nextButtonActive) {
  previous_->SetVisible(prevButtonActive);
  next_->SetVisible(nextButtonActive);
}

void RecommendDeckView::RegisterOnClickRecommendSelection(const Callback<int>& action) {
  for (int slot = 0; slot < kSlotCount; ++slot) selections_[slot].SelectButton->RegisterOnClick([=] { action(slot); });
}

// Leaves visibility alone, so an arrow hidden for want of a page stays hidden when the buttons are
// enabled again.
void RecommendDeckView::SetButtonsEnabled_(bool enabled) {
  for (const auto& selection : selections_) selection->SelectButton->SetButtonEnabled(enabled);
  previous_->SetButtonEnabled(enabled);
  next_->SetButtonEnabled(enabled);
}

}  // namespace zandrel
