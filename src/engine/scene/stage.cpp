/*
 * Fits the stage into the window with one scale for both axes, and converts points about their
 * common centre.
 */
#include "engine/scene/stage.h"

namespace zandrel {

Stage::Stage(Vec2 screenSize)
    : screenSize_{std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f)},
      pixelScale_(std::min(screenSize_.x / kStageSize.x, screenSize_.y / kStageSize.y)) {}

// A 1080x1280 window has scale min(1.5, 1) = 1, and so a margin of (180, 0).
Vec2 Stage::Margin() const { return (screenSize_ / pixelScale_ - kStageSize) / 2; }
Rect Stage::WindowRect() const { return {ToWorld({}), ToWorld(screenSize_)}; }
Vec2 Stage::ToScreen(Vec2 world) const { return world * pixelScale_ + screenSize_ / 2; }
Vec2 Stage::ToWorld(Vec2 screen) const { return (screen - screenSize_ / 2) / pixelScale_; }

}  // namespace zandrel
