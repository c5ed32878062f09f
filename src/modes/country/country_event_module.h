// The country event's bindings.
#pragma once

namespace zandrel {

class Kernel;

// Binds the lobby button and the event's views, which lie on the event's canvas in this order, and adds the event's
// parts to the lobby's lists.
void CountryEventModule(Kernel& kernel);

}  // namespace zandrel
