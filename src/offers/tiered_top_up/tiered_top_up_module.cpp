#include "offers/tiered_top_up/tiered_top_up_module.h"

#include "framework/view/view_bindings.h"
#include "offers/tiered_top_up/tiered_top_up_facade.h"
#include "offers/tiered_top_up/tiered_top_up_views.h"

namespace zandrel {

void TieredTopUpEventModule(Kernel& kernel) {
  kernel.BindEach<TieredTopUpEventFacade>();
  BindToTemplate<TieredTopUpEventView>(kernel, "offers/tiered_top_up");
}

}  // namespace zandrel
