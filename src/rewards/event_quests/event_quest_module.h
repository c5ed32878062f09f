// The event quests' bindings.
#pragma once

namespace zandrel {

class Kernel;

// The panel over the lobby and the two side buttons.
void EventQuestModule(Kernel& kernel);

}  // namespace zandrel
