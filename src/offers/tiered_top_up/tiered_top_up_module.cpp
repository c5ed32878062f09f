/*
 * Binds the facade and the panel's template, then tells UnheardWrites what to do about a purchase
 * whose answer was lost: what to read again, and which keys the request may have changed.
 */
#include "offers/tiered_top_up/tiered_top_up_module.h"

#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/offers/top_up.h"
#include "net/unheard_writes.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "offers/tiered_top_up/tiered_top_up_views.h"

namespace zandrel {

void TieredTopUpEventModule(Kernel& kernel) {
  kernel.BindEach<TieredTopUpEventFacade>();
  BindToTemplate<TieredTopUpEventView>(kernel, "offers/tiered_top_up");

  // The facade is fetched when the handler runs, not here; the kernel is held by reference and has
  // to outlive it.
  kernel.Get<UnheardWrites>().Name<PurchaseTieredTopUpGiftPackCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<TieredTopUpEventFacade>().ShowAsRead(); });
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A tier of an event's packs, which the event reads again itself; paid in vouchers, it spends them.
  unheard.EntityUnread("tiered_top_up");
  // Tier 2 of event 7 gives the key tiered_top_up/7/2; the voucher payload adds the voucher
  // balance's key.
  unheard.WritesFrom<PurchaseTieredTopUpGiftPackCommand>([](const PurchaseTieredTopUpGiftPackPackage& request) {
    UnheardKeys keys{Format("tiered_top_up/{0}/{1}", request.EventID, request.Tier)};
    if (request.Payload == kVoucherPayload) keys.push_back(BalanceKey(CurrencyType::Voucher));
    return keys;
  });
}

}  // namespace zandrel
