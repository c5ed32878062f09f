// Binds a hero's achievements. A scene that lists them also lists the heroes' screens and models and the awards.
#pragma once

namespace zandrel {

class Kernel;

void HeroAchievementModule(Kernel& kernel);

}  // namespace zandrel
