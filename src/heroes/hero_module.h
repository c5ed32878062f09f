// Binds the hero screens. A scene that lists them also lists the heroes' and the store's models, the special signs,
// dialogs, sounds and the lobby's canvases; the achievements need the awards as well.
#pragma once

namespace zandrel {

class Kernel;

void HeroModule(Kernel& kernel);
void HeroAchievementModule(Kernel& kernel);

}  // namespace zandrel
