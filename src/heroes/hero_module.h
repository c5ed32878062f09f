// Binds the hero screens. A scene that lists them also lists the heroes' and the store's models, the special signs,
// dialogs, sounds and the lobby's canvases.
#pragma once

namespace zandrel {

class Kernel;

void HeroModule(Kernel& kernel);

}  // namespace zandrel
