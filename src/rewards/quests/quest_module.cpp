#include "rewards/quests/quest_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "rewards/model/quests.h"
#include "rewards/quests/quest_content.h"
#include "rewards/quests/quest_facade.h"
#include "rewards/quests/quest_handlers.h"
#include "rewards/quests/quest_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void QuestModule(Kernel& kernel) {
  kernel.BindEach<QuestFacade, QuestContentBuilderHandler, QuestActionHandler, QuestTimerHandler,
                  PerformAddQuestPointHandler, QuestLocalModel>();
  BindToAssetKeyViewFactory<QuestView>(kernel, "rewards/quests/quests");
  BindToLazyViewFactory<QuestFreeRefreshDialogView, DialogCanvasAttr>(kernel, "rewards/quests/free_refresh");
}

}  // namespace zandrel
