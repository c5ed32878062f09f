/*
 * Binds the daily quest classes and views, and describes to UnheardWrites what the quest commands
 * change. Each entity turns the model's present state into a string under a name; each command
 * lists the keys it writes, built from those names, and the reads that refresh them. A read of the
 * quests and gifts ends in QuestFacade::ShowAsRead, which redraws what is shown.
 */
#include "rewards/quests/quest_module.h"

#include "app/model/entity_keys.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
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
  // A quest at its index in the list, the swaps made today, the chest of points and the day's gifts.
  const auto quests = [&kernel]() -> const GetQuestInfoProtocolModel& {
    // Looked up at each call, not while binding, and returned by reference without a copy. The
    // lambda holds the kernel by reference, so the kernel must outlive the entities.
    return kernel.Get<GetQuestInfoProtocolModel>();
  };
  unheard.Entity(
      "quest",
      [quests](std::string_view id) {
        const std::vector<QuestInfo>& list = quests().GetQuestInfo();
        // Text that isn't a number becomes -1 and, like an index past the end, gives an empty
        // string: in a list of three, 2 gives the last quest and 3 gives nothing.
        const int index = TryParseInt(id).value_or(-1);
        return index < 0 || index >= std::ssize(list) ? std::string() : ToJson(list[static_cast<std::size_t>(index)]);
      },
      UnheardReads::Of<GetQuestInfoQueueCommand>());
  // Both counts stand in one string, so a rise in either changes it: 2/1 becomes 3/1 after a
  // counted swap and 2/2 after an ad.
  unheard.Entity(
      "quest_swaps",
      [quests](std::string_view) { return Format("{0}/{1}", quests().GetReplaceCount(), quests().GetWatchADCount()); },
      UnheardReads::Of<GetQuestInfoQueueCommand>());
  unheard.Entity(
      "quest_chest",
      [quests](std::string_view) {
        // The type stands beside the progress, so a new chest differs from the old one even at
        // equal progress.
        return Format("{0}/{1}", quests().GetMainChestType(), quests().GetMainChestProgress());
      },
      UnheardReads::Of<GetQuestInfoQueueCommand>());
  unheard.Entity(
      "daily_gift",
      [&kernel](std::string_view) {
        const GetDailyGiftInfoProtocolModel& gifts = kernel.Get<GetDailyGiftInfoProtocolModel>();
        return Format("{0}/{1}", gifts.GetClaimIndex(), gifts.GetNextOpenDate().ToString("yyyy-MM-ddTHH:mm:ss"));
      },
      UnheardReads::Of<GetDailyGiftInfoQueueCommand>());
  // ClaimIndex 2 gives the key quest/2; the part before the slash has to match the entity's name
  // above.
  unheard.WritesFrom<ClaimQuestTaskCommand>(
      [](const ClaimQuestTaskPackage& request) { return UnheardKeys{"quest/" + std::to_string(request.ClaimIndex)}; });
  // The request carries no price, so the diamonds are named for every swap, free, paid or by ad.
  unheard.WritesFrom<ReplaceQuestCommand>([](const ReplaceQuestPackage& request) {
    return UnheardKeys{"quest/" + std::to_string(request.QuestIndex), "quest_swaps", BalanceKey(CurrencyType::Diamond)};
  });
  unheard.Writes<ClaimQuestChestCommand>({"quest_chest"});
  unheard.Writes<ClaimDailyGiftByOrderCommand>({"daily_gift"});
  // Whatever names the day's gifts reads the quests too.
  unheard.ShowAfterRead(UnheardReads::Of<GetQuestInfoQueueCommand, GetDailyGiftInfoQueueCommand>(),
                        [&kernel] { kernel.Get<QuestFacade>().ShowAsRead(); });
}

}  // namespace zandrel
