// The arena's bindings.
#pragma once

namespace zandrel {

class Kernel;

// The scene places EnterArenaButtonView, and reserves ArenaView, ArenaInfoView and ArenaSelectHeroView.
void ArenaModule(Kernel& kernel);

}  // namespace zandrel
