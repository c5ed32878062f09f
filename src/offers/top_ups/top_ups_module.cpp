#include "offers/top_ups/top_ups_module.h"

#include "app/model/account_steps.h"
#include "framework/inject/kernel.h"
#include "framework/records/json.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/offers/top_up.h"
#include "net/unheard_writes.h"
#include "offers/model/top_ups.h"
#include "offers/top_ups/top_up_views.h"
#include "offers/top_ups/top_ups_facade.h"

namespace zandrel {

void TopUpsModule(Kernel& kernel) {
  BindToTemplate<FirstTopUpEnterButtonView>(kernel, "offers/top_ups/first_top_up_button");
  BindToTemplate<FirstTopUpPanelView>(kernel, "offers/top_ups/first_top_up");
  BindToTemplate<LobbyChargeCashButtonView>(kernel, "offers/top_ups/charge_cash_button");
  BindToTemplate<ChargeCashView>(kernel, "offers/top_ups/charge_cash");
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // A tier's claim marks it claimed and mails its awards.
  unheard.Name<ClaimChargeCashMailCommand>(UnheardReads::Of<GetChargeCashInfoQueueCommand>());
  unheard.ShowAfterRead<GetChargeCashInfoQueueCommand>([&kernel] { kernel.Get<ChargeCashFacade>().ShowAsRead(); });
  // The first purchase's reward.
  unheard.Name<ClaimFirstPurchaseRewardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<FirstTopUpFacade>().RefreshEnterButtonState(); });
  // What was paid in money counts towards the top-up's bonus, which its lobby button reads again.
  unheard.ShowAfterRead<GetPlayerCurrencyQueueCommand>(
      [&kernel] { kernel.Get<ChargeCashFacade>().RefreshLobbyButton(); });
  // The tier claimed of the top-ups, and the first purchase's reward, whose button reads itself again.
  unheard.Entity(
      "charge_cash",
      [&kernel](std::string_view) { return ToJson(kernel.Get<ChargeCashInfoProtocolModel>().GetClaimMailIndex()); },
      UnheardReads::Of<GetChargeCashInfoQueueCommand>());
  unheard.Writes<ClaimChargeCashMailCommand>({"charge_cash"});
  unheard.EntityUnread("first_purchase");
  unheard.WritesFrom<ClaimFirstPurchaseRewardCommand>(
      [](const SlotRequest& request) { return UnheardKeys{"first_purchase/" + std::to_string(request.SlotID)}; });
}

}  // namespace zandrel
