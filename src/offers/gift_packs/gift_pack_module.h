// The gift packs' bindings.
#pragma once

namespace zandrel {

class Kernel;

// The store's three sections, the pop-up and the odds.
void GiftPackModule(Kernel& kernel);

}  // namespace zandrel
