/*
 * Binds the facades and the dialog of the purchases by cash, then registers the resumed purchase
 * with UnheardWrites, under an entity and a key of its own.
 */
#include "store/cash/cash_module.h"

#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/store/cash.h"
#include "net/unheard_writes.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/cash/recover_purchased.h"
#include "store/cash/recover_purchased_facade.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void CashModule(Kernel& kernel) {
  kernel.BindEach<PurchaseByCashFacade, RecoverPurchasedFacade, RecordPurchasedDialogPresenter,
                  RecordPurchasedDialogModel>();
  BindToLazyViewFactory<RecordPurchasedDialogView, StoreDialogCanvasAttr>(kernel, "store/record_purchased");

  // A paid purchase delivered.
  kernel.Get<UnheardWrites>().Name<ResumePurchaseCommand>(UnheardReads::OfAwards());
  kernel.Get<UnheardWrites>().NameDoneOnce<ResumePurchaseCommand>();
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A paid purchase, by what was bought, which no read of the game's shows.
  unheard.EntityUnread("resumed_purchase");
  // The key is built from what was bought alone, so two requests for the same goods share one key,
  // whatever else they carry. Its part before the slash repeats the entity's name given above;
  // change both together.
  unheard.WritesFrom<ResumePurchaseCommand>([](const ResumePurchasePackage& request) {
    return UnheardKeys{"resumed_purchase/" + ToJson(request.PurchaseDefine)};
  });
}

}  // namespace zandrel
