// A vertical list of any number of rows, shown by a few item views that move to the rows in sight.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "framework/view/view.h"

namespace zandrel {

// Sits on a <Scroll>: `Child<RecyclableScrollRect> list_{this, "list"};`. The template's fields may give
// `itemTemplate` and `actualItemNumber`, the most item views there will be.
//
// Until its first frame has passed it fills nothing, keeps scroll requests for later and calls every row out of sight.
class RecyclableScrollRect : public UIViewBase {
 public:
  using GetItemHeightEvent = std::function<float(int index)>;

  // Once for each item view, for wiring that doesn't depend on its row.
  template <class ItemType>
  void RegisterOnItemInstantiated(Callback<ItemType&> action) {
    onItemInstantiated_ = [action](UIViewBase& item) { action(dynamic_cast<ItemType&>(item)); };
  }
  template <class ItemType>
  void RegisterOnNeedSetItemData(Callback<int, ItemType&> action) {
    onNeedSetItemData_ = [action](int index, UIViewBase& item) { action(index, dynamic_cast<ItemType&>(item)); };
  }
  void RegisterOnNeedGetItemHeight(GetItemHeightEvent getHeight) { getItemHeight_ = std::move(getHeight); }
  void RegisterOnContentNormalizedPositionChanged(Callback<Vec2> action) { onPositionChanged_ = std::move(action); }

  // Builds the list anew and scrolls to its top. Each row's height is asked for once, here.
  template <class ItemType>
  void Activate(int dataNumber, float topPadding = 0, float bottomPadding = 0) {
    const BuildItem build = [](std::string_view key, Object& parent) -> UIViewBase& {
      return BuildView<ItemType>(key, parent);
    };
    Activate_(build, dataNumber, topPadding, bottomPadding);
  }
  void DestroyAllItems();
  // Fills the item views again, after the rows' data has changed but not their number.
  void RefreshData();
  // How many rows the list holds, in sight or not; a few item views show them.
  int DataCount() const { return static_cast<int>(displayItems_.size()); }

  // Indexes are clamped to the rows. The row ends up at that place of the viewport: 0 is the top, 1 the bottom.
  void ScrollToItem(int dataIndex, float normalizedViewportPositionY);
  // The row's bottom ends up `offset` below the viewport's.
  void ScrollToItemBottomWithOffset(int dataIndex, float offset);
  // Both test the row's bottom edge, raised by `offset`.
  bool IsItemUnderViewport(int dataIndex, float offset) const;
  bool IsItemAboveViewport(int dataIndex, float offset) const;

 private:
  using BuildItem = UIViewBase& (*)(std::string_view templateKey, Object& parent);

  static constexpr int kNoRow = -1;

  // Distances run down from the content's top.
  struct DisplayItem {
    float Top;
    float Bottom;
  };
  struct InstantiateItem {
    Handle<UIViewBase> View;
    int Row = kNoRow;
  };

  void SetUpHook_() override;
  void OnStart_() override;

  void Activate_(BuildItem build, int dataNumber, float topPadding, float bottomPadding);
  void LayOutRows_(int dataNumber, float topPadding, float bottomPadding);
  void AfterFirstFrame_(Callback<> action);
  void ScrollTo_(int dataIndex, float normalizedViewportPositionY, float offset);
  void ScrollContent_(float top);
  void OnContentPositionChanged_(Vec2 position);

  void UpdateFromTop_();
  void UpdateFromBottom_();
  void ShowRowsFrom_(int firstRow);
  void Place_(InstantiateItem& item, int row);
  int NearestRow_(float DisplayItem::*edge, float depth) const;
  const DisplayItem& ClampedRow_(int dataIndex) const;
  float ViewportHeight_() const;

  Child<ScrollView> scrollView_{this, ""};
  int actualItemNumber_ = 20;
  std::string itemTemplate_;
  GetItemHeightEvent getItemHeight_;
  Callback<UIViewBase&> onItemInstantiated_;
  Callback<int, UIViewBase&> onNeedSetItemData_;
  Callback<Vec2> onPositionChanged_;

  std::vector<DisplayItem> displayItems_;
  std::vector<InstantiateItem> instantiateItems_;
  float viewportTop_ = 0;
  bool isAfterFirstFrame_ = false;
  std::vector<Callback<>> onAfterFirstFrame_;
};

}  // namespace zandrel
