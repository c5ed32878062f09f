/*
 * Passes the live event's request for the draw event to the lucky wheel.
 */
#include "modes/live/live_event_setter.h"

#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"

namespace zandrel {

void AIDrawEventSetter::SetUp() {
  facade_->RegisterOnNeedOpenDrawEvent([this] { luckyWheel_->OpenPanel(); });
}

}  // namespace zandrel
