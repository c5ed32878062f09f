#include "offers/tiered_top_up/tiered_top_up_module.h"

#include "framework/view/view_bindings.h"
#include "net/protocols/offers/top_up.h"
#include "net/unheard_writes.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "offers/tiered_top_up/tiered_top_up_views.h"

namespace zandrel {

void TieredTopUpEventModule(Kernel& kernel) {
  kernel.BindEach<TieredTopUpEventFacade>();
  BindToTemplate<TieredTopUpEventView>(kernel, "offers/tiered_top_up");

  kernel.Get<UnheardWrites>().Name<PurchaseTieredTopUpGiftPackCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<TieredTopUpEventFacade>().ShowAsRead(); });
}

}  // namespace zandrel
