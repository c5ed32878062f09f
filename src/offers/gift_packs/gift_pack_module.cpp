#include "offers/gift_packs/gift_pack_module.h"

#include "framework/view/view_bindings.h"
#include "offers/gift_packs/gift_pack_dialogs.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void GiftPackModule(Kernel& kernel) {
  kernel.BindEach<GiftPackFacade, GiftPackDailyPanelHandler, GiftPackEventBuildHandler, GiftPackEventUpdateHandler,
                  GiftPackRecommendBuildHandler, GiftPackRecommendUpdateHandler, GiftPackRecommendPanelHandler,
                  GiftPackPurchaseHandler, GiftPackPopUpDialogPresenter, GiftPackProbabilityDetailPresenter>();
  BindToTemplate<GiftPackRecommendView>(kernel, "offers/gift_pack_recommend");
  BindToTemplate<GiftPackEventView>(kernel, "offers/gift_pack_events");
  BindToTemplate<GiftPackDailyView>(kernel, "offers/gift_pack_daily");
  BindToLazyViewFactory<GiftPackPopUpDialogView, GiftPackDialogCanvasAttr>(kernel, "offers/gift_pack_pop_up");
  BindToLazyViewFactory<GiftPackProbabilityDetailView, GiftPackDialogCanvasAttr>(kernel,
                                                                                 "offers/gift_pack_probability");
}

}  // namespace zandrel
