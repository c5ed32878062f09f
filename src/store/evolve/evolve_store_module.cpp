#include "store/evolve/evolve_store_module.h"

#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/store/evolve_store.h"
#include "net/unheard_writes.h"
#include "store/evolve/evolve_store_facade.h"
#include "store/evolve/evolve_store_handlers.h"
#include "store/evolve/evolve_store_presenters.h"
#include "store/evolve/evolve_store_unlock.h"
#include "store/evolve/evolve_store_views.h"
#include "store/model/evolve_store_model.h"
#include "store/model/evolve_store_parser.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void EvolveStoreModule(Kernel& kernel) {
  kernel.BindEach<EvolveStoreParser, EvolveStoreUnlockPresenter, EvolveStoreHandler, EvolveStorePresenter,
                  EvolveStoreBuilder, EvolveStoreManualRefreshHandler, DoubleCheckForSellPresenter,
                  EvolveStoreButtonHandler, EvolveStoreFacade>();
  BindToTemplate<EvolveStoreButtonView>(kernel, "store/evolve_store_button");
  // In this order on the store's dialog canvas, under the odds', the restore's and the purchase dialog.
  BindToLazyViewFactory<EvolveStoreView, StoreDialogCanvasAttr>(kernel, "store/evolve_store");
  BindToLazyViewFactory<DoubleCheckForSellView, StoreDialogCanvasAttr>(kernel, "store/evolve_double_check");
  BindToLazyViewFactory<EvolveStoreUnlockView, StoreDialogCanvasAttr>(kernel, "store/evolve_store_unlock");
  // A trade of a hero's cards for evolution coins, or back, and a refresh of the stock, which may cost them.
  kernel.Get<UnheardWrites>()
      .Name<ManualRefreshEvolveStoreCommand, PurchaseEvolveStoreItemCommand, SellEvolveStoreItemCommand>(
          UnheardReads::OfAwards(), [&kernel] { kernel.Get<EvolveStoreHandler>().ShowAsRead(); });
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A slot of the store, which its panel reads again itself; a refresh not paid by an advert costs diamonds.
  unheard.EntityUnread("evolve_store");
  unheard.WritesFromEach<PurchaseEvolveStoreItemCommand, SellEvolveStoreItemCommand>(
      [](const SlotRequest& request) { return UnheardKeys{"evolve_store/" + std::to_string(request.SlotID)}; });
  unheard.WritesFrom<ManualRefreshEvolveStoreCommand>([](const ManualRefreshEvolveStorePackage& request) {
    UnheardKeys keys{"evolve_store"};
    if (!request.RefreshByAD) keys.push_back(BalanceKey(CurrencyType::Diamond));
    return keys;
  });
}

}  // namespace zandrel
