#include "offers/piggy_bank/piggy_bank_module.h"

#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/offers/piggy_bank.h"
#include "net/unheard_writes.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/piggy_bank/piggy_bank_views.h"

namespace zandrel {

void PiggyBankModule(Kernel& kernel) {
  kernel.BindEach<PiggyBankFacade>();
  BindToTemplate<LobbyPiggyBankButtonView>(kernel, "offers/piggy_bank_button");
  BindToTemplate<PiggyBankView>(kernel, "offers/piggy_bank");

  // The bank reads its state again itself, and its button and panel show it.
  kernel.Get<UnheardWrites>().Name<PurchasePiggyBankItemCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<PiggyBankFacade>().RefreshPiggyBank(); });
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // The bank reads itself again; paid in vouchers, it spends them.
  unheard.EntityUnread("piggy_bank");
  unheard.WritesFrom<PurchasePiggyBankItemCommand>([](const PurchasePiggyBankItemPackage& request) {
    UnheardKeys keys{"piggy_bank"};
    if (request.Payload == kVoucherPayload) keys.push_back(BalanceKey(CurrencyType::Voucher));
    return keys;
  });
}

}  // namespace zandrel
