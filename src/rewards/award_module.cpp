#include "rewards/award_module.h"

#include "chat/model/emoticon_setting_table.h"
#include "framework/inject/kernel.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/award_content.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"

namespace zandrel {

void AwardModule(Kernel& kernel) {
  kernel.BindEach<DefaultAwardFrameSetting, DefaultIconSetting, EmoticonSettingTable>();
  kernel.Bind<CommonAwardContentDataProcessor>();
  kernel.BindEach<CommonAwardObserver, ClaimAwardContentInstanter>();
}

void EventQuestModelModule(Kernel& kernel) {
  kernel.BindEach<EventQuestParser, EventQuestDefineLocalizationTable, EventQuestTitleLocalizationTable>();
}

void QuestModelModule(Kernel& kernel) {
  kernel.BindEach<QuestTablesLoader, QuestDefineTable, QuestChestTypeTable, RefreshQuestPriceTable,
                  QuestAwardDefineTable, QuestDefineLocalizationTable, QuestParser>();
}

}  // namespace zandrel
