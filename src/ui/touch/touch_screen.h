// Questions about the fingers of the current frame, for presenters that poll. The mouse counts as a finger.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace zandrel {

// Two fingers at once are no touch at all, except to GetPoint.
class TouchScreenAssistant {
 public:
  static constexpr bool kAutoBind = true;

  bool IsPlayerTouchBegan() const;
  bool IsPlayerTouchScreen() const { return IsPlayerTouchBegan(); }
  // A cancelled touch doesn't end.
  bool IsPlayerTouchEnd() const;
  bool IsPlayerFingerInScreen() const;
  // The first finger in screen pixels from the bottom left, or (0, 0).
  Vec2 GetPoint() const;
};

// Reports one-finger drags and two-finger pinches as fractions of the screen. Its owner, a view, forwards the three
// hooks.
class TouchDetector {
 public:
  explicit TouchDetector(bool multiTouchEnabled) : multiTouchEnabled_(multiTouchEnabled) {}

  void RegisterOnMoved(Callback<Vec2> action) { onMovedEvent_ = std::move(action); }
  // Positive when the fingers spread.
  void RegisterOnScaled(Callback<float> action) { onScaledEvent_ = std::move(action); }
  void EnableDetect() { enableDetect_ = true; }
  void DisableDetect() { enableDetect_ = false; }

  void OnEnable();
  void OnDisable();
  void OnUpdate();

 private:
  bool multiTouchEnabled_;
  bool orgMultiTouchEnabled_ = false;
  bool enableDetect_ = false;
  Callback<Vec2> onMovedEvent_;
  Callback<float> onScaledEvent_;
};

// From the bottom left, with y up.
struct TouchBoundaryAreaData {
  float Top = 0;
  float Bottom = 0;
  float Leftmost = 0;
  float Rightmost = 0;
};

class TouchBoundaryCalculator {
 public:
  // From stage units to screen pixels. On a screen that is wider than the stage the area is centred sideways.
  static TouchBoundaryAreaData CalculateBoundaryWithScreen(const TouchBoundaryAreaData& area);
};

class TouchBoundaryChecker {
 public:
  // In stage units.
  void SetBoundaryInfo(const TouchBoundaryAreaData& area);
  // In screen pixels; the bounds are inside.
  bool IsTouchInArea(float x, float y) const;

 private:
  TouchBoundaryAreaData currentArea_;
};

}  // namespace zandrel
