#include "offers/gift_packs/gift_pack_module.h"

#include "framework/view/view_bindings.h"
#include "net/protocols/offers/gift_packs.h"
#include "net/unheard_writes.h"
#include "offers/gift_packs/gift_pack_dialogs.h"
#include "offers/gift_packs/gift_pack_facade.h"
#include "offers/gift_packs/gift_pack_sections.h"
#include "offers/model/gift_packs.h"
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

  // The packs show on the store's page, which says what shows them once read.
  kernel.Get<UnheardWrites>()
      .Name<RefreshDailyGiftCommand, PurchaseDailyGiftPackCommand, PurchaseRecommendPackCommand,
            PurchaseEventGiftPackCommand>(
          UnheardReads::Of<GetDailyGiftPackInfoQueueCommand, GetRecommendPackInfoQueueCommand,
                           GetEventGiftPackPurchaseInfoQueueCommand>() +
          UnheardReads::OfAwards());
}

}  // namespace zandrel
