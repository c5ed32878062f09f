#include "store/cash/cash_module.h"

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
}

}  // namespace zandrel
