// Moves or turns an object, or changes a float, along an easing curve. The owner calls OnUpdate from its own tick.
#pragma once

#include "engine/animation/easing.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"

namespace zandrel {

class Object;
class RectTransform;

enum class MovingType { Translate, Rotate, Float };

struct EasingMoveFloatData {
  float Start = 0;
  float End = 0;
  float Duration = 0;
  zandrel::Ease Ease{};
  Callback<float> OnFloatChangedEvent;
};

// Translate sets the anchored position from x and y; Rotate sets the rotation, in degrees, from z.
class EasingMoveTool {
 public:
  void SetRectTransform(RectTransform& rect);
  void SetStartVector3(float x, float y, float z = 0) { start_ = {{x, y}, z}; }
  void SetDestinationVector3(float x, float y, float z = 0) { destination_ = {{x, y}, z}; }
  void SetDuration(float seconds) { duration_ = seconds; }
  void SetMovingType(MovingType type) { movingType_ = type; }
  void SetEasing(Ease ease) { ease_ = ease; }
  void SetFloatData(EasingMoveFloatData data);
  void RegisterOnMoveEnd(Callback<> callback) { onEnd_ = std::move(callback); }  // Stays for later runs.

  void Start();
  void Stop() { isStart_ = false; }
  void OnUpdate(float deltaTime);

 private:
  struct Pose {
    Vec2 Position;
    float Value = 0;  // The rotation, or the float.
  };

  void Apply_(const Pose& pose);

  Handle<Object> target_;
  Pose start_;
  Pose destination_;
  float duration_ = 0;
  float passedTime_ = 0;
  bool isStart_ = false;
  Ease ease_{};
  MovingType movingType_ = MovingType::Translate;
  Callback<float> onFloatChangedEvent_;
  Callback<> onEnd_;
};

}  // namespace zandrel
