// Places views of one size in rows or a column by arithmetic, where a template's layout would get in the way.
#pragma once

#include <span>

#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace zandrel {

class Object;
class SceneObjectViewBase;

// Rows run downwards from the parent's anchor point. A maximum below 1 means no wrapping.
class SlotViewArranger {
 public:
  using Views = std::span<SceneObjectViewBase* const>;

  explicit SlotViewArranger(Object& parent, Vec2 spacing = {});

  // Each row is centred on its own width.
  void ArrangeHorizontalCenter(Views views, int maxAmountPerRow = 0) const;
  // A short last row starts under the first column.
  void ArrangeLeftTop(Views views, int maxAmountPerRow) const;
  void ArrangeVerticalTop(Views views, int maxAmountPerColumn = 0) const;

 private:
  void ArrangeRows_(Views views, int maxAmountPerRow, bool centresShortRow) const;
  void AddSlotView_(SceneObjectViewBase& view, float x, float y) const;

  Handle<Object> parent_;
  Vec2 spacing_;
};

}  // namespace zandrel
