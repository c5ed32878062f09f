// Keyframed motion as data. Templates and the theme describe clips; an Animator plays them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/easing.h"
#include "engine/base/math.h"

namespace zandrel {

// X, Y and Rotation are added to the resting pose and the scales multiply it; the others replace it.
enum class Channel { X, Y, Rotation, ScaleX, ScaleY, Alpha, Amount, Color, Tint, Sprite, Active };

// A text is a sprite's key.
using ChannelValue = std::variant<float, Color, bool, std::string>;

struct Keyframe {
  float Time = 0;
  ChannelValue Value;
  // Shapes the way to this key.
  zandrel::Ease Ease = zandrel::Ease::Linear;
};

struct ClipCurve {
  // The value at `time`. Before its first key a curve comes from `start`.
  ChannelValue Sample(float time, const ChannelValue& start) const;

  // A descendant, as Object::Find takes it; empty for the animated object itself.
  std::string Target;
  zandrel::Channel Channel = zandrel::Channel::X;
  // In order of time.
  std::vector<Keyframe> Keys;
};

struct AnimationClip {
  std::string Name;
  std::string Trigger;
  // The state that follows; without one the last pose is held.
  std::string Next;
  float Length = 0;
  bool Loops = false;
  // Motion that may come to rest (AmbientMotion): decoration, where a whole turn slows to a stop where it is and the
  // rest eases back to the resting pose; or a looping cue, held at `RestsAt`.
  bool Ambient = false;
  // A cue's pose at rest, as a time in the clip: its most visible pose (the peak of a pulse, a blink fully shown), so
  // that the still picture goes on saying what the cue says.
  std::optional<float> RestsAt;
  std::vector<ClipCurve> Curves;
};

using ClipList = std::vector<std::shared_ptr<const AnimationClip>>;

}  // namespace zandrel
