/*
 * Lays out every row as a pair of depths, then moves a limited set of item views to the rows near
 * the viewport. Activate_ measures the rows, builds the views and asks for a scroll to the top.
 * Every scroll, by the player or by code, ends in OnContentPositionChanged_, which picks the first
 * row to show from the direction of movement. ShowRowsFrom_ then reuses the views whose rows
 * dropped out. Work that needs the viewport waits in a queue until the first frame has passed.
 */
#include "ui/lists/recyclable_scroll_rect.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/fields.h"
#include "engine/scene/layout.h"
#include "engine/scene/world.h"

namespace zandrel {

REGISTER_VIEW(RecyclableScrollRect)

void RecyclableScrollRect::SetUpHook_() {
  const Fields fields = Fields::Of(GetObject());
  if (fields.Has("itemTemplate")) itemTemplate_ = fields.Template("itemTemplate");
  actualItemNumber_ = fields.Int("actualItemNumber", actualItemNumber_);
  if (actualItemNumber_ < 1) {
    throw std::invalid_argument("ActualItemNumber_ Cannot less than 0, ActualItemNumber_: " +
                                std::to_string(actualItemNumber_));
  }
  scrollView_->SetHorizontal(false);
  scrollView_->SetVertical(true);
  scrollView_->OnScrolled = {this, &RecyclableScrollRect::OnContentPositionChanged_};

  // The list places its rows and sizes its content itself.
  Object& content = scrollView_->Content();
  if (auto* layout = content.Get<Layout>()) layout->SetEnabled(false);
  content.Rect().SetSizing({});
}

void RecyclableScrollRect::OnStart_() {
  // The list may be destroyed before the posted action runs, hence the handle and its check.
  World::Current().Post([self = Handle(this)] {
    if (!self) return;
    // Set before the queue runs, so a request made by one of these actions is carried out at once
    // instead of joining a queue that has already been taken.
    self->isAfterFirstFrame_ = true;
    for (const Callback<>& action : std::exchange(self->onAfterFirstFrame_, {})) action();
  });
}

void RecyclableScrollRect::AfterFirstFrame_(Callback<> action) {
  isAfterFirstFrame_ ? action() : onAfterFirstFrame_.push_back(std::move(action));
}

void RecyclableScrollRect::Activate_(BuildItem build, int dataNumber, float topPadding, float bottomPadding) {
  // Both checks come before anything is destroyed, so a call they reject leaves the old rows in
  // place.
  if (itemTemplate_.empty()) throw std::logic_error("ItemTemplate Not Be Set");
  if (dataNumber < 0) throw std::out_of_range("dataNumber");
  DestroyAllItems();
  LayOutRows_(dataNumber, topPadding, bottomPadding);

  // Never more views than rows: with a limit of 20 and 8 rows, 8 are built.
  for (int row = 0; row < std::min(actualItemNumber_, dataNumber); ++row) {
    UIViewBase& view = build(itemTemplate_, scrollView_->Content());
    RectTransform& rect = view.GetRect();
    rect.SetSizing({});
    rect.SetPivot({0.5f, 1});
    // Stretched across the width and pinned to the content's top edge, which Place_ relies on when
    // it turns depths into offsets.
    rect.SetAnchors({0, 1}, {1, 1});
    view.GetObject().SetActive(false);
    instantiateItems_.push_back({view});
    onItemInstantiated_(view);
  }
  AfterFirstFrame_([this] { ScrollContent_(0); });
}

void RecyclableScrollRect::LayOutRows_(int dataNumber, float topPadding, float bottomPadding) {
  if (dataNumber > 0 && !getItemHeight_) throw std::logic_error("Not Register OnNeedGetItemHeight");
  displayItems_.clear();
  float depth = topPadding;
  for (int row = 0; row < dataNumber; ++row) {
    // A negative height counts as 0, so depths never decrease and NearestRow_ can search them by
    // halving. With a top padding of 10, heights of 100 and 50 give rows 10 to 110 and 110 to 160.
    displayItems_.push_back({depth, depth + std::max(getItemHeight_(row), 0.0f)});
    depth = displayItems_.back().Bottom;
  }
  scrollView_->Content().Rect().SetHeight(depth + bottomPadding);
}

// Removes only the views. The rows' depths stay, so DataCount is unchanged.
void RecyclableScrollRect::DestroyAllItems() {
  for (const InstantiateItem& item : std::exchange(instantiateItems_, {})) {
    if (item.View) item.View->Destroy();
  }
}

void RecyclableScrollRect::RefreshData() {
  if (!isAfterFirstFrame_) return;
  // ShowRowsFrom_ skips a row that already has a view, so forgetting the rows is what forces each
  // to be filled again.
  for (InstantiateItem& item : instantiateItems_) item.Row = kNoRow;
  UpdateFromTop_();
}

void RecyclableScrollRect::ScrollToItem(int dataIndex, float normalizedViewportPositionY) {
  ScrollTo_(dataIndex, normalizedViewportPositionY, 0);
}

void RecyclableScrollRect::ScrollToItemBottomWithOffset(int dataIndex, float offset) {
  ScrollTo_(dataIndex, 1, offset);
}

void RecyclableScrollRect::ScrollTo_(int dataIndex, float normalizedViewportPositionY, float offset) {
  AfterFirstFrame_([=, this] {
    if (displayItems_.empty()) return;
    GetRect().UpdateLayout();
    const DisplayItem& row = ClampedRow_(dataIndex);
    // For a row from 300 to 400 in a viewport of 500, position 0.5 gives 300 - 400 * 0.5 = 100,
    // which leaves 200 free above and below the row.
    ScrollContent_(row.Top - (ViewportHeight_() - (row.Bottom - row.Top)) * normalizedViewportPositionY - offset);
  });
}

void RecyclableScrollRect::ScrollContent_(float top) {
  // The scroll view reports only real moves, but the rows may have changed under a viewport that stays.
  const Callback<Vec2> onScrolled = std::exchange(scrollView_->OnScrolled, nullptr);
  scrollView_->SetOffset({0, top});
  scrollView_->OnScrolled = onScrolled;
  onScrolled(scrollView_->NormalizedPosition());
}

bool RecyclableScrollRect::IsItemUnderViewport(int dataIndex, float offset) const {
  // With no rows, or before the first frame, both this test and IsItemAboveViewport answer true,
  // so they don't exclude each other.
  if (!isAfterFirstFrame_ || displayItems_.empty()) return true;
  return ClampedRow_(dataIndex).Bottom - offset >= viewportTop_ + ViewportHeight_();
}

bool RecyclableScrollRect::IsItemAboveViewport(int dataIndex, float offset) const {
  if (!isAfterFirstFrame_ || displayItems_.empty()) return true;
  return ClampedRow_(dataIndex).Bottom - offset <= viewportTop_;
}

void RecyclableScrollRect::OnContentPositionChanged_(Vec2 position) {
  const float previousTop = std::exchange(viewportTop_, scrollView_->Offset().y);
  // A top that didn't move counts as scrolling up, so the first fill after Activate_ at offset 0
  // comes through UpdateFromBottom_.
  if (isAfterFirstFrame_) viewportTop_ > previousTop ? UpdateFromTop_() : UpdateFromBottom_();
  onPositionChanged_(position);
}

// The spare views wait on the side that the player is scrolling towards.
void RecyclableScrollRect::UpdateFromTop_() { ShowRowsFrom_(NearestRow_(&DisplayItem::Bottom, viewportTop_)); }

void RecyclableScrollRect::UpdateFromBottom_() {
  // The result may be negative. With 20 views, rows of 100 and a viewport from 0 to 500, row 5 is
  // nearest, so the first row is -14 and rows 0 to 5 are shown.
  ShowRowsFrom_(NearestRow_(&DisplayItem::Top, viewportTop_ + ViewportHeight_()) + 1 - Count(instantiateItems_));
}

// A view that keeps its row is neither moved nor filled again.
void RecyclableScrollRect::ShowRowsFrom_(int firstRow) {
  const int endRow = std::min(firstRow + Count(instantiateItems_), Count(displayItems_));
  // Views are freed before any row is placed, so that the loop below finds spares.
  for (InstantiateItem& item : instantiateItems_) {
    if (item.Row < firstRow || item.Row >= endRow) item.Row = kNoRow;
  }
  for (int row = std::max(firstRow, 0); row < endRow; ++row) {
    if (FindBy(instantiateItems_, &InstantiateItem::Row, row)) continue;
    if (InstantiateItem* spare = FindBy(instantiateItems_, &InstantiateItem::Row, kNoRow)) Place_(*spare, row);
  }
  // Done last, so a view that moves to another row isn't switched off and on again.
  for (const InstantiateItem& item : instantiateItems_) {
    if (item.Row == kNoRow) item.View->GetObject().SetActive(false);
  }
}

void RecyclableScrollRect::Place_(InstantiateItem& item, int row) {
  if (!onNeedSetItemData_) throw std::logic_error("Not Register OnNeedSetItemData_");
  const DisplayItem& place = At(displayItems_, row);
  item.Row = row;
  UIViewBase& view = *item.View;
  // Depths run down while offsets run up, hence the signs: a row from 110 to 160 gets -160 and
  // -110.
  view.GetRect().SetOffsets({0, -place.Bottom}, {0, -place.Top});
  view.GetObject().SetActive(true);
  onNeedSetItemData_(row, view);
}

int RecyclableScrollRect::NearestRow_(float DisplayItem::*edge, float depth) const {
  const auto below = std::ranges::lower_bound(displayItems_, depth, {}, edge);
  const int row = static_cast<int>(below - displayItems_.begin());
  // Also covers an empty list, so the line below always has a row before it to read.
  if (row == 0) return row;
  // With edges at 100 and 200, a depth of 130 picks the first row; a tie at 150 does too. Past the
  // last edge it is the last row.
  return below == displayItems_.end() || depth - below[-1].*edge <= *below.*edge - depth ? row - 1 : row;
}

const RecyclableScrollRect::DisplayItem& RecyclableScrollRect::ClampedRow_(int dataIndex) const {
  // Needs at least one row, which the callers check first. Of 10 rows, index -3 gives row 0 and 99
  // gives row 9.
  return displayItems_[std::clamp(dataIndex, 0, Count(displayItems_) - 1)];
}

float RecyclableScrollRect::ViewportHeight_() const { return GetRect().Size().y; }

}  // namespace zandrel
