// Moves, scales, turns or fades an object to a target that the code has worked out.
#pragma once

#include "engine/animation/easing.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"

namespace zandrel {

class Object;

struct TweenOptions {
  float Seconds = 0.25f;
  zandrel::Ease Ease = zandrel::Ease::EaseOutCubic;
  // The way starts from wherever the object is when the delay is over.
  float Delay = 0;
  // Moves only: how far the middle of the way bows to its left.
  float Arc = 0;
  Callback<> OnEnd = nullptr;
};

// `Tween::Move(coin, target, {.Seconds = 0.5f, .Arc = 80, .OnEnd = ...});`
// A tween runs on scaled time, whether or not its object is shown. It ends without its callback when the object is
// destroyed or gets another tween of the same kind.
class Tween {
 public:
  // To an anchored position.
  static void Move(Object& object, Vec2 to, TweenOptions options = {});
  static void Scale(Object& object, float to, TweenOptions options = {});
  static void Rotate(Object& object, float degrees, TweenOptions options = {});
  static void Fade(Object& object, float alpha, TweenOptions options = {});

  // Leaves the object as it is now.
  static void Cancel(const Object& object);
  static bool IsRunning(const Object& object);
};

}  // namespace zandrel
