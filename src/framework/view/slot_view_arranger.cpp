/*
 * Computes an anchored position for each view from its index, size and pivot, then moves it under
 * the parent. Both row layouts share one routine and differ only in the width on which a short
 * last row is centred.
 */
#include "framework/view/slot_view_arranger.h"

#include "framework/view/view.h"

namespace zandrel {

SlotViewArranger::SlotViewArranger(Object& parent, Vec2 spacing) : parent_(parent), spacing_(spacing) {}

void SlotViewArranger::ArrangeHorizontalCenter(Views views, int maxAmountPerRow) const {
  ArrangeRows_(views, maxAmountPerRow, true);
}

void SlotViewArranger::ArrangeLeftTop(Views views, int maxAmountPerRow) const {
  ArrangeRows_(views, maxAmountPerRow, false);
}

void SlotViewArranger::ArrangeVerticalTop(Views views, int maxAmountPerColumn) const {
  const int perColumn = maxAmountPerColumn > 0 ? maxAmountPerColumn : Count(views);
  for (int i = 0; i < Count(views); ++i) {
    const RectTransform& rect = views[i]->GetRect();
    const float height = rect.SizeDelta().y;
    // The pivot term puts the first view's top edge at 0. With height 100, spacing 10 and pivot
    // 0.5, the views sit at -50, -160 and -270.
    AddSlotView_(*views[i], 0, -(height + spacing_.y) * (i % perColumn) - height * (1 - rect.Pivot().y));
  }
}

void SlotViewArranger::ArrangeRows_(Views views, int maxAmountPerRow, bool centresShortRow) const {
  const int perRow = maxAmountPerRow > 0 ? maxAmountPerRow : Count(views);
  for (int i = 0; i < Count(views); ++i) {
    const int row = i / perRow;
    // With 7 views and 3 per row, the last row counts as 1 column when centred and as 3 otherwise.
    const int columns = centresShortRow ? std::min(Count(views) - row * perRow, perRow) : perRow;
    const float rowWidth = columns * views[0]->GetRect().SizeDelta().x + spacing_.x * (columns - 1);
    const RectTransform& rect = views[i]->GetRect();
    const Vec2 size = rect.SizeDelta();
    // With width 100, spacing 10, pivot 0.5 and 3 columns, the row is 320 wide and x is -110, 0
    // and 110.
    const float x = size.x * rect.Pivot().x + (size.x + spacing_.x) * (i % perRow) - rowWidth / 2;
    AddSlotView_(*views[i], x, -(size.y * row + spacing_.y));
  }
}

void SlotViewArranger::AddSlotView_(SceneObjectViewBase& view, float x, float y) const {
  view.SetParentKeepLocalPosition(*parent_);
  // This resets the position as well as the scale, so it must come before the position is set.
  view.InitializeTransform();
  view.SetAnchoredPosition(x, y);
}

}  // namespace zandrel
