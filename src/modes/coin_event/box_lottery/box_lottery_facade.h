// The box lottery: a draw pays its coins, the light runs to the box that the server drew, the rewards play, the bar
// of draws moves on, and the 26th draw of a board brings the replacement board. Milestones are claimed in order.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "app/model/downloaded_sprites.h"
#include "modes/coin_event/model/box_lottery.h"
#include "modes/coin_event/model/coin_event.h"

namespace zandrel {

class AccountInfo;
class BoxLotteryPresenter;
class DialogObserver;

class BoxLotteryFacade {
 public:
  void SetUp();
  // "EventNotExist" when the coin event does not run.
  void OpenPanel();
  // After a write whose answer went unheard, the balances read again: an open game shows the coins that the server
  // holds, and its board and milestones as its draw state, read again, tells them.
  void ShowAsRead();
  void OnUpdate(float deltaTime);
  void OnStartNewDay();

 private:
  void Open_();
  void PlayLottery_();
  void OnDrawn_(const DrawLittleMaryAwardResultPackage& answer, bool endsBoard);
  void RefreshProgress_();
  void ClaimProgressReward_(int drawCount);

  Inject<BoxLotteryPresenter> presenter_;
  Inject<GetLittleMaryAwardDefineQueueCommand> getDefine_;
  Inject<GetLittleMaryDrawStateQueueCommand> getState_;
  Inject<ReadAgain<GetLittleMaryDrawStateQueueCommand>> readStateAgain_;
  Inject<DrawLittleMaryAwardQueueCommand> draw_;
  Inject<ClaimLittleMaryDrawCountAwardQueueCommand> claim_;
  Inject<GetPlayerCurrencyQueueCommand> currency_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetCoinEventInfoProtocolModel> event_;
  Inject<CoinEventInfoParser> parser_;
  Inject<GetLittleMaryDrawStateProtocolModel> state_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
};

}  // namespace zandrel
