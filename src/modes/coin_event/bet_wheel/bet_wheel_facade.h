// The bet wheel: a stake is chosen, a press pays it, the wheel spins onto the server's slot and the rewards play. A
// player that the define asks to have joined the country event, and who has not, gets its ranking page instead.
#pragma once

#include <string>

#include "modes/coin_event/model/bet_wheel.h"

namespace zandrel {

class BetWheelPresenter;
class DialogObserver;
class DrawBetWheelAwardFlowHandler;

class BetWheelFacade {
 public:
  void SetUp();
  // "EventNotExist" when the coin event does not run, "EventErrorMsg" when the registration can't be told.
  void OpenPanel();
  // After a write whose answer went unheard, the balances read again: an open game shows the coins that the server
  // holds and the draw button its colour; a draw changes nothing else that it shows.
  void ShowAsRead();
  // After a draw whose answer went unheard, what the server holds once read again, from the smallest stake.
  void ShowDrawAsRead();
  void RegisterOnNeedRefreshEventButton(Callback<> action) { onNeedRefreshEventButton_ = std::move(action); }
  // The in-app web panel, for the event's ranking page.
  void RegisterOnOpenWebPage(Callback<const std::string&> action) { onOpenWebPage_ = std::move(action); }
  void OnUpdate(float deltaTime);

 private:
  void OnDefine_();
  void Open_();
  void OpenRanking_();
  void Close_();

  Inject<DialogObserver> dialogs_;
  Inject<DrawBetWheelAwardFlowHandler> flow_;
  Inject<BetWheelPresenter> presenter_;
  Inject<CoinEventInfoParser> parser_;
  Inject<GetBetWheelDefineQueueCommand> getDefine_;
  Inject<GetBetWheelDefineProtocolModel> define_;
  Inject<HasRegisteredCountryEventQueueCommand> getRegistered_;
  Inject<HasRegisteredCountryEventProtocolModel> registered_;
  Callback<> onNeedRefreshEventButton_;
  Callback<const std::string&> onOpenWebPage_;
};

}  // namespace zandrel
