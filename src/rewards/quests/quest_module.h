// The daily quests' bindings.
#pragma once

namespace zandrel {

class Kernel;

void QuestModule(Kernel& kernel);

}  // namespace zandrel
