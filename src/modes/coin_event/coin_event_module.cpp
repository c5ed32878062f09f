#include "modes/coin_event/coin_event_module.h"

#include "app/model/account_default_data.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/bet_wheel/bet_wheel_views.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_views.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_views.h"
#include "modes/coin_event/model/wheel_spin.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "modes/coin_event/poking_lottery/poking_lottery_views.h"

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

void BetWheelModule(Kernel& kernel) {
  kernel.BindEach<BetWheelFacade, DrawBetWheelAwardFlowHandler, BetWheelPresenter, BetWheelDisplayInfoBuilder>();
  BindToTemplate<BetWheelView>(kernel, "modes/bet_wheel");
}

void BoxLotteryModule(Kernel& kernel) {
  kernel.BindEach<BoxLotteryFacade, BoxLotteryPresenter>();
  BindToTemplate<BoxLotteryView>(kernel, "modes/box_lottery");
}

void LuckyWheelModule(Kernel& kernel) {
  kernel.BindEach<LuckyWheelFacade, DrawCoinEventAwardFlowHandler, LuckyWheelPresenter, WheelDisplayInfoBuilder,
                  LuckyWheelDetailPresenter>();
  BindToTemplate<LuckyWheelView>(kernel, "modes/lucky_wheel");
  BindToTemplate<LuckyWheelDetailView>(kernel, "modes/lucky_wheel_detail");
}

void PokingLotteryModule(Kernel& kernel) {
  kernel.BindEach<PokingLotteryFacade, PokingLotteryPresenter>();
  BindToTemplate<PokingLotteryView>(kernel, "modes/poking_lottery");
}

}  // namespace zandrel
