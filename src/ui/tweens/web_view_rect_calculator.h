// Where a native web view must lie to cover a rectangle of the stage.
#pragma once

#include "engine/base/math.h"

namespace zandrel {

struct WebViewRectCalculator {
  // `position` is the rectangle's centre from the middle of the stage, y up. The answer is in pixels from the top left
  // corner of the screen, y down.
  static Rect GetCurrentRectInfo(Vec2 size, Vec2 position);
};

}  // namespace zandrel
