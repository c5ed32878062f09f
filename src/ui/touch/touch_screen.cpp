/*
 * Answers polls about the current touches, and turns stage areas and finger movements into screen
 * terms. The assistant and the detector read the input afresh at each call, while
 * TouchBoundaryChecker keeps the pixel area worked out in SetBoundaryInfo, which must be called
 * again if the screen's size changes.
 */
#include "ui/touch/touch_screen.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

bool IsSingleTouchIn(TouchPhase phase) {
  const std::vector<Touch>& touches = Input::Current().Touches();
  return touches.size() == 1 && touches.front().Phase == phase;
}

}  // namespace

bool TouchScreenAssistant::IsPlayerTouchBegan() const { return IsSingleTouchIn(TouchPhase::Began); }
bool TouchScreenAssistant::IsPlayerTouchEnd() const { return IsSingleTouchIn(TouchPhase::Ended); }

bool TouchScreenAssistant::IsPlayerFingerInScreen() const {
  return IsPlayerTouchBegan() || IsSingleTouchIn(TouchPhase::Moved) || IsSingleTouchIn(TouchPhase::Stationary);
}

Vec2 TouchScreenAssistant::GetPoint() const {
  const std::vector<Touch>& touches = Input::Current().Touches();
  return touches.empty() ? Vec2{} : touches.front().Position;
}

void TouchDetector::OnEnable() {
  // The earlier setting is kept for OnDisable to restore. A second OnEnable without an OnDisable
  // between would save the detector's own setting instead.
  orgMultiTouchEnabled_ = Input::Current().IsMultiTouchEnabled();
  Input::Current().SetMultiTouchEnabled(multiTouchEnabled_);
}

void TouchDetector::OnDisable() { Input::Current().SetMultiTouchEnabled(orgMultiTouchEnabled_); }

void TouchDetector::OnUpdate() {
  const std::vector<Touch>& touches = Input::Current().Touches();
  if (!enableDetect_ || touches.empty()) return;
  const Vec2 screen = World::Current().GetStage().ScreenSize();
  const Touch& first = touches.front();
  if (first.Delta != Vec2{}) onMovedEvent_({first.Delta.x / screen.x, first.Delta.y / screen.y});
  if (touches.size() != 2) return;

  const Vec2 span = first.Position - touches.back().Position;
  // Taking the movements back gives last frame's span. Fingers now at x 300 and 100 that moved by
  // 10 and -10 have a span of 200 after 180, which on a screen 1000 wide reports 0.02.
  const Vec2 previousSpan = span - (first.Delta - touches.back().Delta);
  onScaledEvent_((span.Length() - previousSpan.Length()) / screen.x);
}

TouchBoundaryAreaData TouchBoundaryCalculator::CalculateBoundaryWithScreen(const TouchBoundaryAreaData& area) {
  const Stage& stage = World::Current().GetStage();
  const Vec2 screen = stage.ScreenSize();
  Rect pixels{stage.ToScreen(kStageRect.min + Vec2{area.Leftmost, area.Bottom}),
              stage.ToScreen(kStageRect.min + Vec2{area.Rightmost, area.Top})};
  const bool isWider = screen.x * kStageSize.y > screen.y * kStageSize.x;
  // Both sides move by the same amount, so the width stays. Pixels 600 to 800 on a wider screen of
  // 1000 have their centre at 700, shift by -200 and become 400 to 600.
  const float shift = isWider ? screen.x / 2 - pixels.Center().x : 0;
  return {pixels.max.y, pixels.min.y, pixels.min.x + shift, pixels.max.x + shift};
}

void TouchBoundaryChecker::SetBoundaryInfo(const TouchBoundaryAreaData& area) {
  currentArea_ = TouchBoundaryCalculator::CalculateBoundaryWithScreen(area);
}

bool TouchBoundaryChecker::IsTouchInArea(float x, float y) const {
  return Rect{{currentArea_.Leftmost, currentArea_.Bottom}, {currentArea_.Rightmost, currentArea_.Top}}.Contains(
      {x, y});
}

}  // namespace zandrel
