/*
 * Wires the coin event's four games into the kernel: lucky wheel, bet wheel, box lottery and
 * poking lottery. CoinCollectionEventModule binds the shared easing table, then the classes and
 * view templates of one game after another, and after that fills registries it gets from the
 * kernel: default account data, the carousel's button hooks, the lobby's parts and the unheard
 * writes. What it hands over is mostly lambdas that hold the kernel by reference and look their
 * object up when they run, so the kernel has to outlive those registries.
 */
#include "modes/coin_event/coin_event_module.h"

#include "app/model/account_default_data.h"
#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "app/model/lobby_parts.h"
#include "framework/inject/kernel.h"
#include "framework/localization/language.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/view/view_bindings.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"
#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/bet_wheel/bet_wheel_handlers.h"
#include "modes/coin_event/bet_wheel/bet_wheel_presenters.h"
#include "modes/coin_event/bet_wheel/bet_wheel_views.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_presenters.h"
#include "modes/coin_event/box_lottery/box_lottery_views.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_handlers.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_presenters.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_views.h"
#include "modes/coin_event/model/box_lottery.h"
#include "modes/coin_event/model/poking_lottery.h"
#include "modes/coin_event/model/wheel_spin.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "modes/coin_event/poking_lottery/poking_lottery_presenters.h"
#include "modes/coin_event/poking_lottery/poking_lottery_views.h"
#include "net/protocols/account/balances.h"
#include "net/protocols/modes/coin_event.h"
#include "net/protocols/modes/lotteries.h"
#include "net/unheard_writes.h"
#include "offers/model/coin_event_button_hooks.h"
#include "ui/pages/scrolling_screen_presenter.h"

namespace zandrel {
namespace {

void LuckyWheelModule(Kernel& kernel) {
  kernel.BindEach<LuckyWheelFacade, DrawCoinEventAwardFlowHandler, LuckyWheelPresenter, WheelDisplayInfoBuilder,
                  LuckyWheelDetailPresenter>();
  BindToTemplate<LuckyWheelView>(kernel, "modes/lucky_wheel");
  BindToTemplate<LuckyWheelDetailView>(kernel, "modes/lucky_wheel_detail");
}

void BetWheelModule(Kernel& kernel) {
  kernel.BindEach<BetWheelFacade, DrawBetWheelAwardFlowHandler, BetWheelPresenter, BetWheelDisplayInfoBuilder>();
  BindToTemplate<BetWheelView>(kernel, "modes/bet_wheel");
}

void BoxLotteryModule(Kernel& kernel) {
  kernel.BindEach<BoxLotteryFacade, BoxLotteryPresenter>();
  BindToTemplate<BoxLotteryView>(kernel, "modes/box_lottery");
}

void PokingLotteryModule(Kernel& kernel) {
  kernel.BindEach<PokingLotteryFacade, PokingLotteryPresenter>();
  BindToTemplate<PokingLotteryView>(kernel, "modes/poking_lottery");
}

// The carousel's buttons of the four games: their dots, their checks, and what each fetches before it is shown.
void FillCarouselHooks(Kernel& kernel, CoinEventButtonHooks& hooks) {
  hooks.LuckyWheel.HasHint = [&kernel] { return kernel.Get<LuckyWheelModel>().CanDraw(); };
  hooks.LuckyWheel.CheckIsDataValid = [&kernel] { kernel.Get<LuckyWheelModel>().CheckIsDataValid(); };
  // The command ends with a bool, which the lambda drops: onEnd runs for either value. Because
  // onEnd is called after this function has returned, the lambda keeps its own copy.
  hooks.LuckyWheel.Fetch = [&kernel](Callback<> onEnd) {
    auto& drawInfo = kernel.Get<GetCoinDrawInfoQueueCommand>();
    drawInfo.RegisterOnEndOfExecuted([onEnd](bool) { onEnd(); });
    drawInfo.Execute();
  };
  hooks.BetWheel.HasHint = [&kernel] { return kernel.Get<BetWheelModel>().IsHintActive(); };
  hooks.BetWheel.CheckIsDataValid = [&kernel] { kernel.Get<BetWheelModel>().CheckIsDataValid(); };
  hooks.BetWheel.Fetch = [&kernel](Callback<> onEnd) {
    auto& define = kernel.Get<GetBetWheelDefineQueueCommand>();
    define.RegisterOnEndOfExecuted(std::move(onEnd));
    define.Execute();
  };
  hooks.BoxLottery.HasHint = [&kernel] { return kernel.Get<BoxLotteryParser>().IsHintActive(); };
  // Two reads in a row. The draw state is requested from the receive callback of the award define,
  // so onEnd is reached only when both have been received, define first. The inner registration
  // happens at that moment and not up front, which keeps the second command from starting early.
  hooks.BoxLottery.Fetch = [&kernel](Callback<> onEnd) {
    auto& define = kernel.Get<GetLittleMaryAwardDefineQueueCommand>();
    define.RegisterOnReceive([&kernel, onEnd] {
      auto& state = kernel.Get<GetLittleMaryDrawStateQueueCommand>();
      state.RegisterOnReceive(onEnd);
      state.Execute();
    });
    define.Execute();
  };
  hooks.PokingLottery.HasHint = [&kernel] { return kernel.Get<PokingLotteryBuilder>().HasReward(); };
  hooks.PokingLottery.CheckIsDataValid = [&kernel] { kernel.Get<PokingLotteryBuilder>().CheckIsDataValid(); };
  hooks.PokingLottery.Fetch = [&kernel](Callback<> onEnd) {
    // Shared tail of both paths below. It holds onEnd by value, since it may run from the define's
    // callback, long after Fetch has returned.
    const auto getDrawInfo = [&kernel, onEnd] {
      auto& drawInfo = kernel.Get<GetPokingLotteryDrawInfoQueueCommand>();
      drawInfo.RegisterOnEndOfExecuted(onEnd);
      drawInfo.Execute();
    };
    // The define is fetched only while its model asks for it. With it needed the order is define,
    // draw info, onEnd; without, it is draw info, onEnd. Either way the draw info is read afresh.
    if (!kernel.Get<GetPokingAwardDefineTxtModel>().IsNeedGetDefine()) return getDrawInfo();
    auto& define = kernel.Get<GetPokingAwardDefineQueueCommand>();
    define.RegisterOnEndOfExecuted(getDrawInfo);
    define.Execute();
  };
}

// Nothing is loaded, updated or placed here: each Add leaves a lambda for the lobby to run at its
// own time, so the views and tables are first looked up then.
void AddLobbyParts(Kernel& kernel, LobbyParts& parts) {
  parts.tables.Add([&kernel] {
    kernel.Get<BoxLotteryTitleLocalizationTable>().LoadLocalization(LanguageSetting::GetLocalizationRootPath() +
                                                                    "/BoxLottery/LocalizationBoxLotteryDefine.csv");
  });
  parts.forceUpdate.Add([&kernel] { kernel.Get<GetPokingAwardDefineTxtModel>().ForceUpdate(); });
  parts.views.Add(LobbyViewPlace::PanelsOverArena, [&kernel](Object& canvas) {
    PlaceView(kernel.Get<BetWheelView>(), canvas);
    PlaceView(kernel.Get<LuckyWheelView>(), canvas);
    PlaceView(kernel.Get<LuckyWheelDetailView>(), canvas);
    PlaceView(kernel.Get<BoxLotteryView>(), canvas);
    PlaceView(kernel.Get<PokingLotteryView>(), canvas);
  });
  // Four of the five views placed above. The lucky wheel's page of chances is left out: it is
  // opened from within the wheel's panel, not as a panel of its own.
  parts.covers.Add([&kernel](ScrollingScreenPresenter& pages) {
    pages.AppendCanvasObject(kernel.Get<BetWheelView>());
    pages.AppendCanvasObject(kernel.Get<LuckyWheelView>());
    pages.AppendCanvasObject(kernel.Get<BoxLotteryView>());
    pages.AppendCanvasObject(kernel.Get<PokingLotteryView>());
  });
}

}  // namespace

// The bindings come before the registries are filled, so that any lookup made from a registered
// lambda finds its class bound. AccountDefaultDataCreator, CoinEventButtonHooks, LobbyParts and
// UnheardWrites are not bound here, so the kernel must be able to give them out when this is
// called.
void CoinCollectionEventModule(Kernel& kernel) {
  kernel.BindConstant(WheelEasingDataTable::Load());
  LuckyWheelModule(kernel);
  BetWheelModule(kernel);
  BoxLotteryModule(kernel);
  PokingLotteryModule(kernel);
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<GetPokingAwardDefineTxtModel>().WriteDefaultData(); });
  FillCarouselHooks(kernel, kernel.Get<CoinEventButtonHooks>());
  AddLobbyParts(kernel, kernel.Get<LobbyParts>());

  // A draw spends the event's coins and pays an award; an open game reads its own draw state again, and shows it with
  // the coins.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  // Each draw is named with what to read again when its answer went unheard, and with the callback
  // that then shows the result. For the lucky wheel that callback returns at once when the panel
  // is closed.
  unheard.Name<DrawEventCoinAwardCommand>(UnheardReads::OfAwards(),
                                          [&kernel] { kernel.Get<LuckyWheelFacade>().ShowAsRead(); });
  unheard.Name<DrawBetWheelAwardCommand>(UnheardReads::OfAwards(),
                                         [&kernel] { kernel.Get<BetWheelFacade>().ShowDrawAsRead(); });
  // The draw and the claim for a number of draws change the same panel, so they share one set of
  // reads and one callback.
  unheard.Name<DrawLittleMaryAwardCommand, ClaimLittleMaryDrawCountAwardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<BoxLotteryFacade>().ShowAsRead(); });
  unheard.Name<DrawPokingLotteryAwardCommand, ClaimPokingDrawCountAwardCommand>(
      UnheardReads::OfAwards(), [&kernel] { kernel.Get<PokingLotteryFacade>().ShowAsRead(); });
  // Each game spends the event's coins; the two with draws counted hold how far they have been claimed.
  unheard.EntityOfModel<GetLittleMaryDrawStateProtocolModel, GetLittleMaryDrawStateQueueCommand>("box_lottery");
  // The state as text, built by hand from two counts: 7 draws with 5 claimed give "7/5", so a draw
  // and a claim each alter it. Before a package has arrived the text is empty, which keeps
  // "nothing read yet" apart from a true "0/0".
  unheard.Entity(
      "poking_lottery",
      [&kernel](std::string_view) {
        const GetPokingLotteryDrawInfoProtocolModel& draws = kernel.Get<GetPokingLotteryDrawInfoProtocolModel>();
        return draws.HasPackage() ? Format("{0}/{1}", draws.GetDrawCount(), draws.GetClaimedDrawCount()) : "";
      },
      UnheardReads::Of<GetPokingLotteryDrawInfoQueueCommand>());
  // Writes ties commands to entities by these keys, so "box_lottery" and "poking_lottery" below
  // must be spelt just as they are where the entities are declared above.
  const std::string coins = BalanceKey(CurrencyType::EventCoin);
  // The two wheels list the coins alone. A draw of either lottery lists its draw state as well,
  // and a claim lists that state without the coins, since claiming does not spend them.
  unheard.Writes<DrawEventCoinAwardCommand, DrawBetWheelAwardCommand>({coins});
  unheard.Writes<DrawLittleMaryAwardCommand>({coins, "box_lottery"});
  unheard.Writes<ClaimLittleMaryDrawCountAwardCommand>({"box_lottery"});
  unheard.Writes<DrawPokingLotteryAwardCommand>({coins, "poking_lottery"});
  unheard.Writes<ClaimPokingDrawCountAwardCommand>({"poking_lottery"});
}

}  // namespace zandrel
