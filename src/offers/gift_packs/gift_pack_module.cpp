/*
 * Registers the gift packs' handlers, presenters and views with the kernel, then describes their
 * commands to UnheardWrites. The description has three layers: which reads show the outcome of a
 * write, which entity name stands for each list that is read, and which names and balances a given
 * request touches. The entity names are plain strings used on both the reading and the writing
 * side, so a renamed one has to change in both.
 */
#include "offers/gift_packs/gift_pack_module.h"

#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/records/json.h"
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
  // The three sections above bind to their templates and start hidden through SetUpHook_; these
  // two dialogs come from lazy factories and share one canvas attribute.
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
  // Each list of packs as the page shows it, with what each sold; a pack paid with vouchers or diamonds spends them.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.EntityOfModel<GetDailyGiftPackInfoProtocolModel, GetDailyGiftPackInfoQueueCommand>("daily_gift_pack");
  unheard.EntityOfModel<GetRecommendPackInfoProtocolModel, GetRecommendPackInfoQueueCommand>("recommend_pack");
  unheard.EntityOfModel<GetEventGiftPackPurchaseInfoProtocolModel, GetEventGiftPackPurchaseInfoQueueCommand>(
      "event_pack");
  // Takes the keys by value and returns its own extended copy. A daily pack request whose payload
  // equals kVoucherPayload yields the pack's key plus the voucher balance; a payload that matches
  // neither constant leaves the list as it came.
  const auto withPayment = [](UnheardKeys keys, const std::string& payload) {
    if (payload == kVoucherPayload) keys.push_back(BalanceKey(CurrencyType::Voucher));
    if (payload == kGiftPackDiamondPayload) keys.push_back(BalanceKey(CurrencyType::Diamond));
    return keys;
  };
  // A swap carries no payload to look at, so its keys are fixed and do not depend on the request.
  unheard.Writes<RefreshDailyGiftCommand>({"daily_gift_pack"});
  unheard.WritesFrom<PurchaseDailyGiftPackCommand>([withPayment](const PurchaseDailyGiftPackPackage& request) {
    return withPayment({"daily_gift_pack"}, request.Payload);
  });
  unheard.WritesFrom<PurchaseRecommendPackCommand>([withPayment](const PurchaseRecommendPackPackage& request) {
    return withPayment({"recommend_pack"}, request.Payload);
  });
  unheard.WritesFrom<PurchaseEventGiftPackCommand>([withPayment](const PurchaseEventGiftPackPackage& request) {
    return withPayment({"event_pack"}, request.Payload);
  });
}

}  // namespace zandrel
