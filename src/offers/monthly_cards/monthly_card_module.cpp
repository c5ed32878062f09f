#include "offers/monthly_cards/monthly_card_module.h"

#include "framework/view/view_bindings.h"
#include "net/protocols/offers/monthly_cards.h"
#include "net/unheard_writes.h"
#include "offers/model/monthly_cards.h"
#include "offers/monthly_cards/monthly_card_facade.h"
#include "offers/monthly_cards/monthly_card_handlers.h"
#include "offers/monthly_cards/monthly_card_views.h"

namespace zandrel {

void MonthlyCardModule(Kernel& kernel) {
  kernel.BindEach<MonthlyCardFacade, MonthlyCardPurchaseHandler>();
  BindToTemplate<MonthlyCardView>(kernel, "offers/monthly_cards");

  kernel.Get<UnheardWrites>().Name<PurchaseMonthlyCardCommand>(UnheardReads::Of<GetMonthlyCardStatesQueueCommand>() +
                                                               UnheardReads::OfAwards());
}

}  // namespace zandrel
