// The lucky wheel: a press pays one draw, the server picks the slot, the wheel spins onto it, the rewards play, and the
// slots that the server restocked swap. Its page of chances lists every slot.
#pragma once

#include "app/model/downloaded_sprites.h"
#include "modes/coin_event/model/coin_event.h"
#include "modes/coin_event/model/lucky_wheel.h"

namespace zandrel {

class DialogObserver;
class DrawCoinEventAwardFlowHandler;
class LuckyWheelDetailPresenter;
class LuckyWheelPresenter;

class LuckyWheelFacade {
 public:
  void SetUp();
  // "EventNotExist" when the coin event does not run.
  void OpenPanel();
  void ClosePanel();
  // The other event's button shows only once it has an action.
  void RegisterOnClickOtherEventButton(Callback<> action);
  // Whenever the panel closes.
  void RegisterOnNeedRefreshEventButtton(Callback<> action) { onNeedRefreshEventButton_ = std::move(action); }
  void OnUpdate(float deltaTime);
  // After a write whose answer went unheard, the balances read again: an open game shows the coins that the server
  // holds, and its slots and special-award bar as its draw info, read again, tells them.
  void ShowAsRead();

 private:
  void Open_();
  void StartDraw_();

  Inject<DialogObserver> dialogs_;
  Inject<DrawCoinEventAwardFlowHandler> flow_;
  Inject<LuckyWheelPresenter> presenter_;
  Inject<LuckyWheelDetailPresenter> detail_;
  Inject<GetCoinDrawInfoQueueCommand> getDrawInfo_;
  Inject<ReadAgain<GetCoinDrawInfoQueueCommand>> readDrawInfoAgain_;
  Inject<GetCoinEventInfoProtocolModel> event_;
  Inject<CoinEventInfoParser> parser_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Callback<> onNeedRefreshEventButton_;
};

}  // namespace zandrel
