#include "offers/top_ups/top_ups_module.h"

#include "framework/view/view_bindings.h"
#include "offers/top_ups/top_up_views.h"

namespace zandrel {

void TopUpsModule(Kernel& kernel) {
  BindToTemplate<FirstTopUpEnterButtonView>(kernel, "offers/top_ups/first_top_up_button");
  BindToTemplate<FirstTopUpPanelView>(kernel, "offers/top_ups/first_top_up");
  BindToTemplate<LobbyChargeCashButtonView>(kernel, "offers/top_ups/charge_cash_button");
  BindToTemplate<ChargeCashView>(kernel, "offers/top_ups/charge_cash");
}

}  // namespace zandrel
