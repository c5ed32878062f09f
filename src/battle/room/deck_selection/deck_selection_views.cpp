/*
 * Fills the draft's panel for one step and ties each option's click to its index.
 */
#include "battle/room/deck_selection/deck_selection_views.h"

#include <array>

namespace zandrel {
namespace {

// In the order of DeckSelectionStep, whose value picks the title: SelectLeader is 1 and gets the
// second key.
constexpr std::array kStepTitles{"DeckSelectionHero", "DeckSelectionLeader", "DeckSelectionArcane",
                                 "DeckSelectionWait"};

}  // namespace

REGISTER_VIEW(DeckSelectionView)

void DeckSelectionOptionView::SetData(const DeckSelectionOption& option, Callback<> onSelect) {
  icon_->SetSprite(option.Icon);
  frame_->SetSprite(option.Frame);
  level_->SetText(option.Lv);
  selected_->SetActive(option.IsSelected);
  select_->RegisterOnClick(std::move(onSelect));
}

void DeckSelectionView::Open(DeckSelectionStep step, const std::vector<DeckSelectionOption>& options,
                             const Callback<int>& onSelect) {
  title_->SetTextByKey(At(kStepTitles, step));
  close_->SetVisible(step == DeckSelectionStep::SelectLeader);
  options_.Show(options, [&](DeckSelectionOptionView& view, const DeckSelectionOption& option, int index) {
    // Copies onSelect, because the click comes after Open has returned and the reference may be
    // gone by then.
    view.SetData(option, [onSelect, index] { onSelect(index); });
  });
  Show();
}

}  // namespace zandrel
