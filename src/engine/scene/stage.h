// How the 720x1280 stage lies in the window: centred, and as large as fits.
#pragma once

#include "engine/base/math.h"

namespace zandrel {

inline constexpr Vec2 kStageSize{720, 1280};
// In world space.
inline constexpr Rect kStageRect{kStageSize * -0.5f, kStageSize * 0.5f};

class Stage {
 public:
  explicit Stage(Vec2 screenSize = kStageSize);

  // The window in pixels.
  Vec2 ScreenSize() const { return screenSize_; }
  // Pixels per stage unit.
  float PixelScale() const { return pixelScale_; }
  // The stage units between the stage and the window's edge, on each side.
  Vec2 Margin() const;
  // The window in world space.
  Rect WindowRect() const;

  Vec2 ToScreen(Vec2 world) const;
  Vec2 ToWorld(Vec2 screen) const;

 private:
  Vec2 screenSize_;
  float pixelScale_;
};

}  // namespace zandrel
