// The framework's own bindings. Its stateless tools are static or plain fields, and need none.
#pragma once

namespace zandrel {

class Kernel;

void LocalizationModule(Kernel& kernel);
void EventTriggerModule(Kernel& kernel);  // The scene's procedure ticks the DelayQueueEventTrigger.

}  // namespace zandrel
