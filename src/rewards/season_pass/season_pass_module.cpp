#include "rewards/season_pass/season_pass_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/rewards/season_pass.h"
#include "net/unheard_writes.h"
#include "rewards/model/season_pass.h"
#include "rewards/season_pass/enter_season_pass_button.h"
#include "rewards/season_pass/season_pass_content.h"
#include "rewards/season_pass/season_pass_dialogs.h"
#include "rewards/season_pass/season_pass_facade.h"
#include "rewards/season_pass/season_pass_handlers.h"
#include "rewards/season_pass/season_pass_views.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void SeasonPassModule(Kernel& kernel) {
  kernel.BindEach<SeasonPassPresenter, SeasonPassPanelHandler, SeasonPassFooterHintHandler,
                  SeasonPassPurchaseLevelBuilder, SeasonPassContentBuilder, PressSeasonPassContentEventHandler,
                  DisplaySeasonPassPropertyHandler, SeasonPassFacade, PerformAddFlagHandler,
                  SeasonPassClaimCollectGoldPresenter, SeasonPassPayNextSlotDialogPresenter,
                  EnterSeasonPassButtonPresenter, PurchaseSeasonPassHandler, PurchaseSeasonPassDialogPresenter>();
  BindToTemplate<EnterSeasonPassButtonView>(kernel, "rewards/season_pass/button");
  BindToLazyViewFactory<SeasonPassView, SeasonPassCanvasAttr>(kernel, "rewards/season_pass/panel");
  BindToLazyViewFactory<PurchaseSeasonPassDialogView, SeasonPassCanvasAttr>(kernel, "rewards/season_pass/purchase");
  BindToLazyViewFactory<SeasonPassPayNextSlotDialogView, SeasonPassCanvasAttr>(kernel,
                                                                               "rewards/season_pass/next_level");
  BindToLazyViewFactory<SeasonPassClaimCollectGoldView, SeasonPassCanvasAttr>(kernel,
                                                                              "rewards/season_pass/collect_gold");

  // The pass's levels and claims, and what a level or a ticket costs and a claim pays; the panel, its purchase dialog
  // and its lobby button show them as the pass is read again.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<PurchasePassTicketCommand, PurchasePassLevelCommand, ClaimPassAwardCommand, ClaimPremiumPassAwardCommand,
               ClaimSeasonPassOverflowCurrencyCommand>(UnheardReads::Of<GetSeasonPassInfoQueueCommand>() +
                                                       UnheardReads::OfAwards());
  unheard.ShowAfterRead<GetSeasonPassInfoQueueCommand>([&kernel] { kernel.Get<SeasonPassFacade>().ShowAsRead(); });
}

}  // namespace zandrel
