#include "store/cooling/cooling_store_module.h"

#include <climits>

#include "app/cooling_store_observer.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "store/chests/chest_facade.h"
#include "store/cooling/cooling_store_facade.h"
#include "store/cooling/cooling_store_presenters.h"
#include "store/cooling/cooling_store_purchase.h"
#include "store/model/cooling_store_sender.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void CoolingStoreModule(Kernel& kernel) {
  kernel.BindEach<CoolingStoreObserver, CoolingStoreProtocolSender, CoolingStoreRefreshHandler, CoolingStoreFacade,
                  CoolingStorePresenter, CoolingStoreRemainTimeDotTimer, CoolingStoreActiveSoundPlayer,
                  CoolingStoreCurrencyParser, CoolingStoreDisplayDataBuilder, CoolingStorePurchaseItemHandler,
                  CoolingStorePurchaseDialogDataBuilder>();
  BindToLazyViewFactory<CoolingStoreView, CoolingStoreCanvasAttr>(kernel, "store/cooling_store");
}

}  // namespace zandrel
