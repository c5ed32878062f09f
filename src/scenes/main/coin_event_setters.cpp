/*
 * Sets up the four coin event games and joins them to the lobby by callbacks. Three of them report
 * through one shared handler that refreshes the lobby's event button, while the box lottery
 * registers nothing here. The scene runs SetUp once before the first OnUpdate, which then hands
 * the frame time to all four games in turn.
 */
#include "scenes/main/coin_event_setters.h"

#include "modes/coin_event/bet_wheel/bet_wheel_facade.h"
#include "modes/coin_event/box_lottery/box_lottery_facade.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_facade.h"
#include "modes/coin_event/poking_lottery/poking_lottery_facade.h"
#include "modes/live/live_event_facade.h"
#include "offers/event_buttons/lobby_event_button_facade.h"
#include "offers/event_buttons/lobby_event_button_presenters.h"
#include "scenes/scene_services.h"

namespace zandrel {
namespace {

void RefreshLobbyEventButton() { Get<LobbyEventButtonFacade>().RefreshPanelDirectly(false); }

}  // namespace

void CoinCollectionEventSetter::SetUp() {
  LuckyWheelFacade& wheel = Get<LuckyWheelFacade>();
  wheel.SetUp();
  // The wheel's panel closes before the AI draw event opens, so that one takes the other's place
  // on the screen.
  wheel.RegisterOnClickOtherEventButton([] {
    Get<LuckyWheelFacade>().ClosePanel();
    Get<AIDrawEventFacade>().Open(0);
  });
  wheel.RegisterOnNeedRefreshEventButtton(RefreshLobbyEventButton);
  BetWheelFacade& bets = Get<BetWheelFacade>();
  bets.SetUp();
  bets.RegisterOnNeedRefreshEventButton(RefreshLobbyEventButton);
  bets.RegisterOnOpenWebPage([](const std::string& url) { Get<WebEventsPresenter>().OpenPanel(url); });
  Get<BoxLotteryFacade>().SetUp();
  PokingLotteryFacade& poking = Get<PokingLotteryFacade>();
  poking.SetUp();
  poking.RegisterOnNeedRefreshLobbyEventsButton(RefreshLobbyEventButton);
}

void CoinCollectionEventSetter::OnUpdate(float deltaTime) {
  Get<LuckyWheelFacade>().OnUpdate(deltaTime);
  Get<BetWheelFacade>().OnUpdate(deltaTime);
  Get<PokingLotteryFacade>().OnUpdate(deltaTime);
  Get<BoxLotteryFacade>().OnUpdate(deltaTime);
}

}  // namespace zandrel
