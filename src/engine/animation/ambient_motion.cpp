/*
 * Counts the seconds since the last wake and moves a linear level towards 1 while resting, or back
 * towards 0 otherwise, so a wake half way through reverses from there without a jump; easing is
 * applied only on reading.
 */
#include "engine/animation/ambient_motion.h"

#include <algorithm>

#include "engine/animation/easing.h"
#include "engine/scene/world.h"

namespace zandrel {

AmbientMotion& AmbientMotion::Current() { return World::Current().Service<AmbientMotion>(); }

void AmbientMotion::SetRestsWhenIdle(bool rests) {
  restsWhenIdle_ = rests;
  idle_ = 0;
}

void AmbientMotion::Advance(float unscaledDeltaTime) {
  idle_ += unscaledDeltaTime;
  const float step = unscaledDeltaTime / kSettling;
  const bool resting = restsWhenIdle_ && idle_ >= kRestAfter;
  settled_ = std::clamp(settled_ + (resting ? step : -step), 0.f, 1.f);
}

float AmbientMotion::Rest() const { return Eased(Ease::EaseInOutSine, settled_); }

}  // namespace zandrel
