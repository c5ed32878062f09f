// Movers that their owner ticks, a component that spins, and the vector comparisons that they rest on.
// The stage is flat: a position's z is carried but not shown, and only a turn about z is a true rotation.
#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zandrel {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3 operator+(Vec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
  constexpr Vec3 operator-(Vec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
  constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
  constexpr bool operator==(const Vec3&) const = default;
};

// Angles are in degrees.
struct VectorUtility {
  static float GetAngle(Vec3 a, Vec3 b);
  // Whether they differ by at most that fraction of the length of `a`.
  static bool SimplyCompareVector(Vec3 a, Vec3 b, float angleError);
  // Whether they are equally long and at most that angle apart.
  static bool CompareVector(Vec3 a, Vec3 b, float angleError);
};

// Once it has arrived, a mover calls its end callback in every tick until it is stopped.
class AnimatorBase {
 public:
  virtual ~AnimatorBase() = default;

  void SetDestination(Vec3 destination) { destination_ = destination; }
  void SetSpeed(float speed) { moveSpeed_ = speed; }
  void SetMoveTransform(Object& object);
  void RegisterAnimEndEvent(Callback<> onEnd) { animationEndEvent_ = std::move(onEnd); }

  void StartAnim();
  void StopAnim() { isStartAnimation_ = false; }
  bool IsAnimEnd() const { return isAnimationEnd_; }
  void OnAnimEnd() const { animationEndEvent_(); }
  // The value as far as it has been animated.
  void OnUpdate(float deltaTime);

 protected:
  virtual void OnStartAnim_() {}
  // Answers whether it had already arrived.
  virtual bool OnAnimObject_(float deltaTime) = 0;

  float moveSpeed_ = 0;
  Vec3 origin_;
  Vec3 destination_;
  Handle<Object> moveTransform_;

 private:
  bool isAnimationEnd_ = false;
  bool isStartAnimation_ = false;
  Callback<> animationEndEvent_;
};

// Moves its object through world space at a steady speed.
class StraightMover : public AnimatorBase {
  bool OnAnimObject_(float deltaTime) override;

  std::optional<Vec2> placedAt_;
};

// Only moves its value; the owner applies it.
class ScaleMover : public AnimatorBase {
  bool OnAnimObject_(float deltaTime) override;
};

// Turns its object the shorter way to the destination's z angle, by the share speed × time of what is left.
class RotateAnimator : public AnimatorBase {
  void OnStartAnim_() override;
  bool OnAnimObject_(float deltaTime) override;
};

// Turns its object by so many degrees each frame. Turns about x and y show as foreshortening.
class ObjectRotater : public Component {
 public:
  Vec3 RotateDirection{1, 0, 0};

  void StartAnim() { SetUpdating_(true); }
  void StopAnim() { SetUpdating_(false); }

 private:
  void OnUpdate_(float deltaTime) override;

  Vec3 turned_;
  std::optional<Vec2> restScale_;
};

}  // namespace zandrel
