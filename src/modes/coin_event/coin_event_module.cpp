#include "modes/coin_event/coin_event_module.h"

#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/model/wheel_spin.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"

namespace zandrel {

void CoinCollectionEventModule(Kernel& kernel) {
  kernel.BindConstant(WheelEasingDataTable::Load());
  LuckyWheelModule(kernel);
  BetWheelModule(kernel);
  BoxLotteryModule(kernel);
  PokingLotteryModule(kernel);
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<GetPokingAwardDefineTxtModel>().WriteDefaultData(); });
}

}  // namespace zandrel
