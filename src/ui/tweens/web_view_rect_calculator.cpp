/*
 * Scales a stage rectangle to pixels around the screen's centre.
 */
#include "ui/tweens/web_view_rect_calculator.h"

#include "engine/scene/world.h"

namespace zandrel {

Rect WebViewRectCalculator::GetCurrentRectInfo(Vec2 size, Vec2 position) {
  const Stage& stage = World::Current().GetStage();
  // On a 1000 by 800 screen at scale 2, position (10, 20) gives (520, 360).
  const Vec2 centre = stage.ScreenSize() / 2 + Vec2{position.x, -position.y} * stage.PixelScale();
  const Vec2 halfSize = size / 2 * stage.PixelScale();
  return {centre - halfSize, centre + halfSize};
}

}  // namespace zandrel
