// The card tutorial's bindings.
#pragma once

namespace zandrel {

class Kernel;

// Needs `TutorialModule` and `ScriptedRoundModule`. The scene places the TutorialLongPressHeroView.
void CardTutorialModule(Kernel& kernel);

}  // namespace zandrel
