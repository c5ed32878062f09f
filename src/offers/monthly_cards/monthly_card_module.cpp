/*
 * Binds the section's facade, purchase handler and view, and tells UnheardWrites which reads and
 * entities a card's purchase touches.
 */
#include "offers/monthly_cards/monthly_card_module.h"

#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/offers/monthly_cards.h"
#include "net/unheard_writes.h"
#include "offers/model/monthly_cards.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/monthly_cards/monthly_card_handlers.h"
#include "offers/monthly_cards/monthly_card_views.h"

namespace zandrel {

void MonthlyCardModule(Kernel& kernel) {
  // Neither class declares kAutoBind, as MonthlyCardBuilder does, so both are bound here.
  kernel.BindEach<MonthlyCardFacade, MonthlyCardPurchaseHandler>();
  BindToTemplate<MonthlyCardView>(kernel, "offers/monthly_cards");

  // A bought card changes the states and also gives awards, so both kinds of read are named.
  kernel.Get<UnheardWrites>().Name<PurchaseMonthlyCardCommand>(UnheardReads::Of<GetMonthlyCardStatesQueueCommand>() +
                                                               UnheardReads::OfAwards());
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // The cards held, as their states tell; paid in vouchers, a card spends them.
  unheard.EntityOfModel<GetMonthlyCardStatesProtocolModel, GetMonthlyCardStatesQueueCommand>("monthly_cards");
  // The keys depend on how the card is paid: with kVoucherPayload they are monthly_cards and the
  // voucher balance, with another payload monthly_cards alone.
  unheard.WritesFrom<PurchaseMonthlyCardCommand>([](const PurchaseMonthlyCardPackage& request) {
    UnheardKeys keys{"monthly_cards"};
    if (request.Payload == kVoucherPayload) keys.push_back(BalanceKey(CurrencyType::Voucher));
    return keys;
  });
}

}  // namespace zandrel
