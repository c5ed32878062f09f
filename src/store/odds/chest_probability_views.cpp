/*
 * Fills the list and the detail from data the model has already prepared. Each list view hands one
 * entry to one child view, and taps travel back through the callback that the facade supplied.
 */
#include "store/odds/chest_probability_views.h"

#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ShopChestProbabilityButtonView)
REGISTER_VIEW(ChestProbabilityButtonView)
REGISTER_VIEW(ChestProbabilityDetailContentView)
REGISTER_VIEW(ChestProbabilityListView)
REGISTER_VIEW(ChestProbabilityDetailView)

void ChestProbabilityButtonView::SetChest(const ChestProbabilityChestData& chest, Callback<> onClick) {
  icon_->SetSprite(chest.Icon);
  button_->RegisterOnClick(std::move(onClick));
}

void ChestProbabilityDetailContentView::SetData(const ChestProbabilityDetailContentData& data) {
  // Lights the one background whose position equals the row type's number and switches the others
  // off, so a reused row keeps no earlier colour.
  for (int index = 0; index < Count(backgrounds_); ++index)
    backgrounds_[index].SetActive(index == static_cast<int>(data.Type));
  title_->SetText(data.Title);
  // Probabilities arrive as fractions: 0.025 is shown as 2.500%.
  probability_->SetLiteralText(Format("{0:N3}%", data.Probability * 100.f));
}

void ChestProbabilityListView::SetChests(const std::vector<ChestProbabilityChestData>& chests,
                                         Callback<const ChestProbabilityChestData&> onClick) {
  chests_.Show(chests, [onClick](ChestProbabilityButtonView& view, const ChestProbabilityChestData& chest) {
    // The chest is copied into the callback, because the vector it came from may be gone by the
    // time of the tap.
    view.SetChest(chest, [onClick, chest] { onClick(chest); });
  });
  // Set after each fill, so the position scrolled to on one rank is not carried over to the next.
  scroll_->SetVerticalPosition(1);
}

void ChestProbabilityDetailView::SetListTitleData(std::string_view chestName, std::string_view rankTitle) {
  chestName_->SetText(chestName);
  rankTitle_->SetText(rankTitle);
}

void ChestProbabilityDetailView::SetRows(const std::vector<ChestProbabilityDetailContentData>& rows) {
  rows_.Show(rows, [](ChestProbabilityDetailContentView& view, const ChestProbabilityDetailContentData& row) {
    view.SetData(row);
  });
  // A chest opened after another starts from the same position, however far the earlier one was
  // scrolled.
  scroll_->SetVerticalPosition(1);
}

}  // namespace zandrel
