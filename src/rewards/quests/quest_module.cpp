#include "rewards/quests/quest_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/daily_quests.h"
#include "net/unheard_writes.h"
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

  // A quest claimed or replaced, the chest of points and the day's gifts; a replacement may cost diamonds.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ClaimQuestTaskCommand, ClaimQuestChestCommand, ReplaceQuestCommand, ClaimDailyGiftByOrderCommand>(
      UnheardReads::Of<GetQuestInfoQueueCommand, GetDailyGiftInfoQueueCommand>() + UnheardReads::OfAwards());
  // Whatever names the day's gifts reads the quests too.
  unheard.ShowAfterRead(UnheardReads::Of<GetQuestInfoQueueCommand, GetDailyGiftInfoQueueCommand>(),
                        [&kernel] { kernel.Get<QuestFacade>().ShowAsRead(); });
}

}  // namespace zandrel
