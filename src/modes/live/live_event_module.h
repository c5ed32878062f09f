// The live event's bindings.
#pragma once

namespace zandrel {

class Kernel;

// Binds the event's classes, and its views in the order in which they stack on the event's canvas.
void AIDrawEventModule(Kernel& kernel);

}  // namespace zandrel
