#include "offers/piggy_bank/piggy_bank_module.h"

#include "framework/view/view_bindings.h"
#include "offers/piggy_bank/piggy_bank_facade.h"
#include "offers/piggy_bank/piggy_bank_views.h"

namespace zandrel {

void PiggyBankModule(Kernel& kernel) {
  kernel.BindEach<PiggyBankFacade>();
  BindToTemplate<LobbyPiggyBankButtonView>(kernel, "offers/piggy_bank_button");
  BindToTemplate<PiggyBankView>(kernel, "offers/piggy_bank");
}

}  // namespace zandrel
