/*
 * Binds the rotating stores' classes and their lazily created view, then tells UnheardWrites how
 * to recover from purchases whose answers are lost. Each of the four purchase commands is named
 * there with the awards to read again and with the key of the slot it writes.
 */
#include "store/cooling/cooling_store_module.h"

#include <climits>

#include "app/cooling_store_observer.h"
#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/contest.h"
#include "net/protocols/modes/country_event.h"
#include "net/unheard_writes.h"
#include "store/chests/chest_facade.h"
#include "store/cooling/cooling_store_facade.h"
#include "store/cooling/cooling_store_presenters.h"
#include "store/cooling/cooling_store_purchase.h"
#include "store/model/cooling_store_sender.h"
#include "store/model/cooling_store_steps.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

// The kernel has to outlive the callback registered here, which holds it by reference and looks up
// the purchase handler only when it runs.
void CoolingStoreModule(Kernel& kernel) {
  kernel.BindEach<CoolingStoreObserver, CoolingStoreProtocolSender, CoolingStoreRefreshHandler, CoolingStoreFacade,
                  CoolingStorePresenter, CoolingStoreRemainTimeDotTimer, CoolingStoreActiveSoundPlayer,
                  CoolingStoreCurrencyParser, CoolingStoreDisplayDataBuilder, CoolingStorePurchaseItemHandler,
                  CoolingStorePurchaseDialogDataBuilder>();
  BindToLazyViewFactory<CoolingStoreView, CoolingStoreCanvasAttr>(kernel, "store/cooling_store");
  // An item bought for the store's coins pays an award of any kind; the store shows its counts as the server holds
  // them.
  kernel.Get<UnheardWrites>()
      .Name<PurchaseGuildStoreItemCommand, PurchaseEventStoreItemCommand, PurchaseCountryEventStoreItemCommand,
            PurchaseContestBattleStoreItemCommand>(
          UnheardReads::OfAwards(), [&kernel] { kernel.Get<CoolingStorePurchaseItemHandler>().ShowAsRead(); });
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A slot of each store, which its panel reads again itself.
  unheard.EntityUnread("cooling_store");
  // Builds the function that turns a request into its slot's key: for "guild" and SlotID 3 it
  // gives "cooling_store/guild/3". The inner lambda keeps a string_view, so the name passed in
  // must outlive it, as the literals below do.
  const auto slotOf = [](std::string_view store) {
    return [store](const SlotRequest& request) {
      return UnheardKeys{"cooling_store/" + std::string(store) + "/" + std::to_string(request.SlotID)};
    };
  };
  // The store's name is part of the key, so slot 3 of one store is never taken for slot 3 of
  // another. A further store needs its command both in the Name list above and here.
  unheard.WritesFrom<PurchaseGuildStoreItemCommand>(slotOf("guild"));
  unheard.WritesFrom<PurchaseEventStoreItemCommand>(slotOf("event"));
  unheard.WritesFrom<PurchaseCountryEventStoreItemCommand>(slotOf("country_event"));
  unheard.WritesFrom<PurchaseContestBattleStoreItemCommand>(slotOf("contest"));
}

}  // namespace zandrel
