#include "rewards/season_pass/season_pass_module.h"

#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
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
}

}  // namespace zandrel
