// The milestone packages' bindings.
#pragma once

namespace zandrel {

class Kernel;

// The screen, its tag bar and the store's section.
void GiftPackMilestoneModule(Kernel& kernel);

}  // namespace zandrel
