/*
 * Binds the claim flow's facades, handlers, presenters and views in the kernel, then describes its
 * commands to `UnheardWrites`. That second half ties each writing command to the reads that follow
 * it and to the entity it changes. Its lambdas fetch from the kernel when they run, not while the
 * bindings are made.
 */
#include "rewards/claim_flow_module.h"

#include <string>

#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/protocols/rewards/fire_chests.h"
#include "net/unheard_writes.h"
#include "rewards/claim/chest_performance.h"
#include "rewards/claim/classification.h"
#include "rewards/claim/fire_chest_performance.h"
#include "rewards/claim/overlays.h"
#include "rewards/claim/refresh_reward_data_handler.h"
#include "rewards/claim/skippable_queue.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/model/fire_chests.h"
#include "ui/lobby_canvases.h"

namespace zandrel {
namespace {

// Puts the claim folder before the name, so "fire_chest" loads "rewards/claim/fire_chest", and
// places each view on the claim performance canvas.
template <class View>
void BindView(Kernel& kernel, const std::string& name) {
  BindToLazyViewFactory<View, ClaimRewardPerformanceCanvasAttr>(kernel, "rewards/claim/" + name);
}

}  // namespace

void ClaimRewardPerformanceModule(Kernel& kernel) {
  kernel.BindEach<ControlClaimRewardPerformanceFlowFacade, ClaimSkippableRewardPerformanceFacade,
                  ClaimRewardPerformanceClassificateFacade, RefreshRewardDataHandler>();
  // One handler for each kind of reward that has a performance of its own; the two chest handlers
  // follow below.
  kernel.BindEach<ClaimCurrencyPerformanceHandler, ClaimEmoticonPerformanceHandler, ClaimBattleSkinPerformanceHandler,
                  ClaimChestAcceleratorPerformanceHandler, ClaimHeroSkinPerformanceHandler, ClaimHeroPerformanceHandler,
                  ClaimArcanePerformanceHandler>();
  kernel.BindEach<ChestOpening, ClaimChestPerformanceHandler, ClaimFireChestPerformanceHandler>();
  kernel.BindEach<ChestRewardListPresenter, ChestRewardListDataBuilder, PreviewRewardsPresenter,
                  SkipRewardPerformancePresenter>();

  // The first six views, down to `FireChestView`, are also those that the flow facade's
  // `GetViewFactories` lists. A new view that covers the screen has to be added in both places.
  BindView<OpenChestAnimView>(kernel, "chest_burst");
  BindView<ClaimItemPerformanceView>(kernel, "item_reward");
  BindView<ClaimCardPerformanceView>(kernel, "card_reward");
  BindView<ClaimNewHeroPerformanceView>(kernel, "new_hero");
  BindView<ChestRewardListView>(kernel, "reward_list");
  BindView<FireChestView>(kernel, "fire_chest");
  BindView<PreviewRewardsView>(kernel, "reward_preview");
  BindView<ClaimChestRemainRewardAmountView>(kernel, "cards_left");
  BindView<SkipRewardPerformanceView>(kernel, "skip_rewards");

  // A battle's awards and its fire chest.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ClaimFireChestCommand, ReplaceNextFireChestRewardCommand, ClaimBattleAwardCommand>(
      UnheardReads::Of<GetFireChestStateQueueCommand>() + UnheardReads::OfAwards());
  // Once the fire chest state has been read, the handler shows it as read. The lambda holds the
  // kernel by reference, so the kernel must outlive it.
  unheard.ShowAfterRead<GetFireChestStateQueueCommand>(
      [&kernel] { kernel.Get<ClaimFireChestPerformanceHandler>().ShowAsRead(); });
  // The fire chests waiting and the one open, with its picks and swaps left; a battle's award, which its flow reads.
  unheard.Entity(
      "fire_chest",
      [&kernel](std::string_view) {
        // The text joins the count and the open chest, as in "2/" followed by its JSON. A claim
        // changes it through the count, and a swap through the open chest even when the count
        // stays the same. The argument is ignored, as there is only one such state.
        const FireChestStateProtocolModel& chests = kernel.Get<FireChestStateProtocolModel>();
        return std::to_string(chests.GetFireChestCount()) + "/" + ToJson(chests.GetCurrent());
      },
      UnheardReads::Of<GetFireChestStateQueueCommand>());
  unheard.Writes<ClaimFireChestCommand, ReplaceNextFireChestRewardCommand>({"fire_chest"});
  // Named without a reader, in contrast to "fire_chest", so no state text is given for it.
  unheard.EntityUnread("battle_award");
  unheard.Writes<ClaimBattleAwardCommand>({"battle_award"});
}

}  // namespace zandrel
