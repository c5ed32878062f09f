/*
 * Steps a value or an object towards a destination, tick by tick. AnimatorBase drives the movers:
 * each OnAnimObject_ first tests for arrival, otherwise takes one step, and the base keeps the
 * answer for its next tick, when it calls the end callback. ObjectRotater stands apart as a
 * component that turns without a destination.
 */
#include "framework/animation/movers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/templates.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

constexpr float kDegreesPerRadian = 57.295776f;
constexpr float kFullTurn = 360;
constexpr float kZeroLength = 1e-5f;
// Squared, so it stands for a distance of 1e-5.
constexpr float kArrivedSquaredDistance = 1e-10f;
constexpr float kAngleTolerance = 0.001f;
constexpr float kLengthTolerance = 1e-6f;

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float SquaredLength(Vec3 vector) { return Dot(vector, vector); }
float Length(Vec3 vector) { return std::sqrt(SquaredLength(vector)); }
Vec3 Normalized(Vec3 vector) { return Length(vector) > kZeroLength ? vector * (1 / Length(vector)) : Vec3{}; }
bool HasArrived(Vec3 at, Vec3 destination) { return SquaredLength(at - destination) < kArrivedSquaredDistance; }

Vec3 MoveTowards(Vec3 from, Vec3 to, float step) {
  const float distance = Length(to - from);
  // Lands exactly on `to` when the step reaches it, which StraightMover's test for equality relies
  // on.
  return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

// Brings an angle into one turn from 0: -90 becomes 270.
float ToPositiveAngle(float angle) { return angle - kFullTurn * std::floor(angle / kFullTurn); }

[[maybe_unused]] const bool kIsRegistered =
    RegisterComponent("ObjectRotater", [](Object& on) { on.Add<ObjectRotater>(); });

}  // namespace

float VectorUtility::GetAngle(Vec3 a, Vec3 b) {
  // Rounding can push the cosine past 1, where acos gives NaN. A vector too short to normalize
  // yields 90 degrees.
  return std::acos(std::clamp(Dot(Normalized(a), Normalized(b)), -1.f, 1.f)) * kDegreesPerRadian;
}

bool VectorUtility::SimplyCompareVector(Vec3 a, Vec3 b, float angleError) {
  return SquaredLength(a - b) <= SquaredLength(a * angleError);
}

bool VectorUtility::CompareVector(Vec3 a, Vec3 b, float angleError) {
  const float tolerance =
      std::max(kLengthTolerance * std::max(Length(a), Length(b)), 8 * std::numeric_limits<float>::denorm_min());
  if (std::abs(Length(a) - Length(b)) >= tolerance) return false;
  // The cosine falls as the angle grows, hence the reversed comparison.
  return std::cos(angleError / kDegreesPerRadian) <= Dot(Normalized(a), Normalized(b));
}

void AnimatorBase::SetMoveTransform(Object& object) { moveTransform_ = object; }

void AnimatorBase::StartAnim() {
  isAnimationEnd_ = false;
  isStartAnimation_ = true;
  OnStartAnim_();
}

void AnimatorBase::OnUpdate(float deltaTime) {
  // Comes before the step, so a callback that calls StopAnim also clears the flag below and isn't
  // called again.
  if (isAnimationEnd_) OnAnimEnd();
  isAnimationEnd_ = isStartAnimation_ && OnAnimObject_(deltaTime);
}

bool StraightMover::OnAnimObject_(float deltaTime) {
  RectTransform& rect = moveTransform_->Rect();
  const Vec2 position = rect.WorldPosition();
  // A world position read back through a scaled or turned parent is rounded, so the exact one counts too.
  if (HasArrived({position.x, position.y, origin_.z}, destination_) ||
      (origin_ == destination_ && position == placedAt_))
    return true;
  // Steps from the exact value, not the one read back, so rounding doesn't add up.
  origin_ = MoveTowards(origin_, destination_, moveSpeed_ * deltaTime);
  rect.SetWorldPosition({origin_.x, origin_.y});
  placedAt_ = rect.WorldPosition();
  return false;
}

bool ScaleMover::OnAnimObject_(float deltaTime) {
  // From 0 to 10 at 4 a tick it goes 4, 8, 10, and only the fourth tick answers true.
  if (HasArrived(origin_, destination_)) return true;
  origin_ = MoveTowards(origin_, destination_, moveSpeed_ * deltaTime);
  return false;
}

// Set the destination before StartAnim: this brings it into the range of the angles it is compared
// with, and drops x and y.
void RotateAnimator::OnStartAnim_() { destination_ = {0, 0, ToPositiveAngle(destination_.z)}; }

bool RotateAnimator::OnAnimObject_(float deltaTime) {
  RectTransform& rect = moveTransform_->Rect();
  const float angle = ToPositiveAngle(rect.Rotation());
  // The remainder lies within half a turn either way: from 350 to 10 it is 20, not -340.
  const float left = std::remainder(destination_.z - angle, kFullTurn);
  // The comparison is relative to the angle, so by itself it would never arrive at 0.
  if (VectorUtility::SimplyCompareVector({0, 0, angle}, destination_, kAngleTolerance) ||
      std::abs(left) <= kAngleTolerance)
    return true;
  // With 20 degrees left and a share of 0.25 it turns 5, then 3.75; a share of 1 gets there at
  // once.
  rect.SetRotation(rect.Rotation() + left * Clamp01(moveSpeed_ * deltaTime));
  return false;
}

void ObjectRotater::OnUpdate_(float /*deltaTime*/) {
  turned_ = {ToPositiveAngle(turned_.x + RotateDirection.x), ToPositiveAngle(turned_.y + RotateDirection.y), 0};
  RectTransform& rect = GetObject().Rect();
  rect.SetRotation(ToPositiveAngle(rect.Rotation() + RotateDirection.z));
  if (RotateDirection.x == 0 && RotateDirection.y == 0) return;
  // Taken once, before the first change, or the cosines would multiply up from frame to frame.
  if (!restScale_) restScale_ = rect.Scale();
  // A turn about y narrows the width and one about x the height: 60 degrees halves it.
  rect.SetScale(*restScale_ * Vec2{std::cos(turned_.y / kDegreesPerRadian), std::cos(turned_.x / kDegreesPerRadian)});
}

}  // namespace zandrel
