// The bindings of the quests' and the event quests' models.
#pragma once

namespace zandrel {

class Kernel;

// The quests' tables, their loader and the rules; both lobbies carry it, since the reward flow reloads the quests.
void QuestModelModule(Kernel& kernel);
// The event quests' parser and their two text tables.
void EventQuestModelModule(Kernel& kernel);

}  // namespace zandrel
