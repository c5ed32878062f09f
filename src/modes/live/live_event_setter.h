// Sets the live event up in the lobby and ticks it: its draw-event button leads to the coin event's lucky wheel.
#pragma once

#include "modes/live/live_event_facade.h"

namespace zandrel {

class LuckyWheelFacade;

class AIDrawEventSetter {
 public:
  void SetUp();
  void OnUpdate(float deltaTime) { facade_->OnUpdate(deltaTime); }

 private:
  Inject<AIDrawEventFacade> facade_;
  Inject<LuckyWheelFacade> luckyWheel_;
};

}  // namespace zandrel
