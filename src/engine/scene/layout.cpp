/*
 * Measures an object's children and places them in a row, a column or a grid. RectTransform drives
 * it in two ways: it asks for the preferred size when the object fits its content, and calls
 * Arrange_ once the object's own size is settled. Both go through Place_, which fills the shared
 * items_ afresh, so what is in there holds only until the next call. Corners are counted from the
 * top left with y downwards, and only Arrange_ turns them into the slots that the children's
 * transforms read.
 */
#include "engine/scene/layout.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

// A cell that misses by no more than rounding still fits.
constexpr float kFitTolerance = 0.01f;

// An open side has no room to align in, so its items start at 0. Items larger than the room get a
// negative offset: centred, 120 in a room of 100 starts at -10.
float Aligned(Align align, std::optional<float> room, float size) {
  if (!room || align == Align::Start) return 0;
  return align == Align::Center ? (*room - size) / 2 : *room - size;
}

// Grow wins even over fitting to content, but stretched anchors alone don't: a stretched child
// that fits its content has weight 0 and keeps its measured size.
float Weight(const RectTransform& child, bool stretched, bool fitted) {
  if (child.GetSizing().Grow > 0) return child.GetSizing().Grow;
  return stretched && !fitted ? 1 : 0;
}

float RowWeight(const RectTransform& child) {
  return Weight(child, child.AnchorMin().x != child.AnchorMax().x, child.GetSizing().FitWidth);
}

float ColumnWeight(const RectTransform& child) {
  return Weight(child, child.AnchorMin().y != child.AnchorMax().y, child.GetSizing().FitHeight);
}

float Gaps(float gap, int count) { return gap * static_cast<float>(std::max(count - 1, 0)); }

// Shares what `room` has left among the weighted items, and answers the length of them all with their gaps.
template <typename Items>
float ShareOut(Items& items, float Vec2::*axis, std::optional<float> room, float gap,
               float (*weightOf)(const RectTransform&)) {
  float length = Gaps(gap, Count(items));
  float weights = 0;
  for (const auto& item : items) {
    // With an open side nothing has a weight, and the answer is the plain sum of the measured
    // sizes and gaps.
    const float weight = room ? weightOf(*item.Transform) : 0;
    weights += weight;
    if (weight == 0) length += item.Size.*axis;
  }
  if (weights == 0) return length;
  // Only what the gaps and the unweighted items leave is shared. In a room of 300 with gaps of 10,
  // one item of 80 and two of weights 1 and 3, 200 is spare and they get 50 and 150, before their
  // limits apply.
  const float spare = std::max(*room - length, 0.0f);
  for (auto& item : items) {
    const float weight = weightOf(*item.Transform);
    if (weight == 0) continue;
    const Sizing& sizing = item.Transform->GetSizing();
    item.Size.*axis = std::max(sizing.Min.*axis, std::min(spare * weight / weights, sizing.Max.*axis));
    length += item.Size.*axis;
  }
  return length;
}

// Content that could wrap or shrink does so, in proportion, rather than leave the row.
template <typename Items>
void SqueezeFitted(Items& items, float room, float gap) {
  // An item's slack is how far it can shrink before it reaches its minimum. Weighted items have
  // none here, since ShareOut replaces their width anyway.
  const auto slackOf = [](const auto& item) {
    const Sizing& sizing = item.Transform->GetSizing();
    return sizing.FitWidth && RowWeight(*item.Transform) == 0 ? item.Size.x - sizing.Min.x : 0;
  };
  float excess = Gaps(gap, Count(items)) - room;
  float slack = 0;
  for (const auto& item : items) {
    if (RowWeight(*item.Transform) == 0) excess += item.Size.x;
    slack += slackOf(item);
  }
  if (excess <= kFitTolerance) return;
  // Each gives way by its part of the slack: an excess of 20 over slacks of 60 and 20 takes 15 and
  // 5.
  for (auto& item : items) item.Size.x -= slackOf(item) * Fraction(excess, slack);
}

}  // namespace

void Layout::SetStyle(const LayoutStyle& style) {
  style_ = style;
  GetObject().Rect().InvalidateLayout();
}

void Layout::OnEnable_() { GetObject().Rect().InvalidateLayout(); }
void Layout::OnDisable_() { GetObject().Rect().InvalidateLayout(); }

std::optional<float> Layout::PreferredWidth() {
  return Place_(std::nullopt, std::nullopt).x + style_.Padding.Left + style_.Padding.Right;
}

std::optional<float> Layout::PreferredHeight(float width) {
  const Padding& padding = style_.Padding;
  return Place_(width - padding.Left - padding.Right, std::nullopt).y + padding.Top + padding.Bottom;
}

void Layout::Arrange_(Vec2 size) {
  const Padding& padding = style_.Padding;
  Place_(size.x - padding.Left - padding.Right, size.y - padding.Top - padding.Bottom);
  for (const Item& item : items_) item.Transform->slot_ = {item.Corner + Vec2{padding.Left, padding.Top}, item.Size};
}

// Children that are inactive, destroyed or set to ignore the layout get no item, and so no slot.
Vec2 Layout::Place_(std::optional<float> width, std::optional<float> height) {
  items_.clear();
  for (Object* child : GetObject().Children()) {
    if (!child->IsActive() || child->IsDestroyed() || child->Rect().GetSizing().IgnoreLayout) continue;
    items_.push_back({&child->Rect()});
  }
  // PlaceGrid_ relies on this: with an open width the number of items becomes the number of
  // columns, which it divides by.
  if (items_.empty()) return {};
  if (style_.Kind == LayoutKind::Grid) return PlaceGrid_(width, height);
  return style_.Kind == LayoutKind::Row ? PlaceRow_(width, height) : PlaceColumn_(width, height);
}

Vec2 Layout::PlaceRow_(std::optional<float> width, std::optional<float> height) {
  // Measured in a room of 0, a stretched child brings only its size delta; its share of the row
  // comes from its weight in ShareOut.
  for (Item& item : items_) item.Size.x = item.Transform->MeasureWidth_(0);
  if (width) SqueezeFitted(items_, *width, style_.Gap.x);
  Vec2 used{ShareOut(items_, &Vec2::x, width, style_.Gap.x, RowWeight), 0};
  float x = Aligned(style_.AlignX, width, used.x);
  for (Item& item : items_) {
    // Heights wait until the widths are final, as wrapped content gets taller when it gets
    // narrower.
    item.Size.y = item.Transform->MeasureHeight_(height.value_or(0), item.Size.x);
    item.Corner = {x, Aligned(style_.AlignY, height, item.Size.y)};
    x += item.Size.x + style_.Gap.x;
    used.y = std::max(used.y, item.Size.y);
  }
  return used;
}

Vec2 Layout::PlaceColumn_(std::optional<float> width, std::optional<float> height) {
  Vec2 used;
  for (Item& item : items_) {
    item.Size.x = item.Transform->MeasureWidth_(width.value_or(0));
    // Content that could wrap or shrink does so rather than leave the column.
    if (width && item.Transform->GetSizing().FitWidth) item.Size.x = std::min(item.Size.x, *width);
    item.Size.y = item.Transform->MeasureHeight_(0, item.Size.x);
    used.x = std::max(used.x, item.Size.x);
  }
  // Heights are shared out only now, because the measured height of each item depends on its
  // width.
  used.y = ShareOut(items_, &Vec2::y, height, style_.Gap.y, ColumnWeight);
  float y = Aligned(style_.AlignY, height, used.y);
  for (Item& item : items_) {
    item.Corner = {Aligned(style_.AlignX, width, item.Size.x), y};
    y += item.Size.y + style_.Gap.y;
  }
  return used;
}

Vec2 Layout::PlaceGrid_(std::optional<float> width, std::optional<float> height) {
  Vec2 cell = style_.Cell;
  for (Item& item : items_) {
    item.Size.x = item.Transform->MeasureWidth_(style_.Cell.x);
    item.Size.y = item.Transform->MeasureHeight_(style_.Cell.y, item.Size.x);
    if (style_.Cell.x <= 0) cell.x = std::max(cell.x, item.Size.x);
    if (style_.Cell.y <= 0) cell.y = std::max(cell.y, item.Size.y);
  }
  const Vec2 pitch = cell + style_.Gap;
  const int count = Count(items_);
  int columns = style_.Columns;
  // A row of n cells has n - 1 gaps, so one gap is added to the room before dividing: cells of 100
  // with gaps of 10 in 320 give 330 / 110, three columns. There is at least one, however narrow
  // the room.
  if (columns <= 0)
    columns = width ? std::max(FloorToInt((*width + style_.Gap.x) / pitch.x + kFitTolerance), 1) : count;
  const int rows = (count - 1) / columns + 1;
  const Vec2 used = pitch * Vec2{static_cast<float>(columns), static_cast<float>(rows)} - style_.Gap;
  const Vec2 origin{Aligned(style_.AlignX, width, used.x), Aligned(style_.AlignY, height, used.y)};

  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Half the missing places move the last row to the right. Seven items in three columns leave
    // two places empty, so the seventh moves by one pitch, into the middle column.
    const int missing = style_.CenterLastRow && row == rows - 1 ? rows * columns - count : 0;
    const Vec2 place{static_cast<float>(i % columns) + static_cast<float>(missing) / 2, static_cast<float>(row)};
    items_[i].Corner = origin + pitch * place + (cell - items_[i].Size) / 2;
  }
  return used;
}

}  // namespace zandrel
