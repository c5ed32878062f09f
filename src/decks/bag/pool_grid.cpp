/*
 * Works out where the cards of a grid lie and which of them a viewport shows. The shape does pure
 * arithmetic, and the base class feeds it with the template's fields and with measured rectangles,
 * so the set-up hook has to run before the rest.
 */
#include "decks/bag/pool_grid.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace zandrel {

// Rounds up to whole rows: 7 cards at 3 per row give (7 + 2) / 3 = 3 rows, and 0 cards give none.
float PoolGridShape::Height(int amount) const {
  return Cell.y * static_cast<float>((amount + AmountPerRow - 1) / AmountPerRow);
}

Vec2 PoolGridShape::PositionOf(int index) const {
  const auto column = static_cast<float>(index % AmountPerRow);
  const auto row = static_cast<float>(index / AmountPerRow);
  // At 4 per row, index 5 is column 1 of row 1, so its centre lies half a cell left of the middle
  // and one and a half cells down.
  return {(column + 0.5f - static_cast<float>(AmountPerRow) / 2) * Cell.x, -(row + 0.5f) * Cell.y};
}

PoolGridShape::Range PoolGridShape::InSight(int amount, float viewportTop, float viewportHeight) const {
  // Clamped at both ends, so a viewport wholly above or below the grid gives an empty range. With
  // 10 cards at 3 per row, cells 100 high and a viewport from 150 to 350, rows 1 to 3 are in
  // sight: First is 3, and End is 12 cut to 10.
  const auto startOf = [&](int row) { return std::min(std::clamp(row, 0, amount) * AmountPerRow, amount); };
  return {startOf(FloorToInt(viewportTop / Cell.y)), startOf(CeilToInt((viewportTop + viewportHeight) / Cell.y))};
}

void PoolGridBase::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  shape_ = {fields.Pair("cell"), fields.Int("columns")};
  cardTemplate_ = fields.Template("cardTemplate");
}

namespace {

Vec2 TopOf(const RectTransform& rect) { return {0, rect.Size().y * (1 - rect.Pivot().y)}; }

// How far below the grid's top edge the viewport's is.
float ViewportTopIn(const RectTransform& grid, const RectTransform& viewport) {
  // Goes through world space, because the two rectangles have different local ones.
  return TopOf(grid).y - grid.ToLocal(viewport.ToWorld(TopOf(viewport))).y;
}

}  // namespace

PoolGridShape::Range PoolGridBase::InSightOf_(const RectTransform& viewport, int amount) const {
  return shape_.InSight(amount, ViewportTopIn(GetRect(), viewport), viewport.Size().y);
}

float PoolGridBase::DistanceTo_(const RectTransform& viewport, int index) const {
  const float rowTop = static_cast<float>(index / std::max(shape_.AmountPerRow, 1)) * shape_.Cell.y;
  // Negative when the row starts above the viewport's top.
  return rowTop - ViewportTopIn(GetRect(), viewport);
}

void PoolGridBase::Place_(UIViewBase& card, int index) const {
  card.GetRect().SetAnchor({0.5f, 1});
  card.GetRect().SetAnchoredPosition(shape_.PositionOf(index));
}

}  // namespace zandrel
