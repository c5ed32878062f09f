/*
 * Binds the quest and event quest models in two separate sets; the quests' protocol models are
 * absent from the lists because they declare kAutoBind themselves.
 */
#include "rewards/model/reward_model_module.h"

#include "framework/inject/kernel.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"

namespace zandrel {

void QuestModelModule(Kernel& kernel) {
  kernel.BindEach<QuestTablesLoader, QuestDefineTable, QuestChestTypeTable, RefreshQuestPriceTable,
                  QuestAwardDefineTable, QuestDefineLocalizationTable, QuestParser>();
}

void EventQuestModelModule(Kernel& kernel) {
  kernel.BindEach<EventQuestParser, EventQuestDefineLocalizationTable, EventQuestTitleLocalizationTable>();
}

}  // namespace zandrel
