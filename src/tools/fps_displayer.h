// A frame-rate readout in a corner, red below 10, yellow below 30, else green, counted in real time.
#pragma once

#include "engine/scene/component.h"

namespace zandrel {

class Object;

class FPSDisplayer : public Component {
 public:
  static constexpr float kCalculateInterval = 0.4f;

  // Under `parent`, its top left corner at that place.
  static FPSDisplayer& Create(Object& parent, float posX = 16, float posY = 16);

  float Fps() const { return fps_; }
  // Counts one frame that took `unscaledDeltaTime`; the readout changes once the interval has passed.
  void Count(float unscaledDeltaTime);

 private:
  void OnStart_() override { SetUpdating_(true); }
  void OnUpdate_(float deltaTime) override;

  float timeCounter_ = 0;
  float frameCounter_ = 0;
  float fps_ = 0;
};

}  // namespace zandrel
