// A tip over the screen that any tap beside it closes.
#pragma once

#include "engine/base/math.h"
#include "framework/view/view.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

// Its template holds a tap area named "outside" that covers the screen, and the tip itself, named "frame", in front
// of it. A member adds its own buttons, which close it when they see fit.
class TapOutsideTipView : public UIViewBase {
 public:
  // The frame at a point of the world, e.g. beside the row that was tapped.
  void ShowAtWorldPoint(Vec2 worldPoint);
  // The frame at a position within the tip's own rectangle.
  void ShowAtAnchoredPosition(Vec2 position);

 protected:
  // Members that wire buttons of their own call this first.
  void SetUpHook_() override;

 private:
  Child<UIButtonView> outside_{this, "outside"};
  Child<Object> frame_{this, "frame"};
};

}  // namespace zandrel
