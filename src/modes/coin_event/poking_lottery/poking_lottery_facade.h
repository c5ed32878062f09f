// The poking lottery: a poked card pays its coins and flips to its award, the rewards play and the grid shows the
// round; a special reward ends the round, and every card hides and comes back covered. Milestones are claimed in order.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "modes/coin_event/model/poking_lottery.h"

namespace zandrel {

class DialogObserver;
class PokingLotteryPresenter;

class PokingLotteryFacade {
 public:
  void SetUp();
  void OpenPanel();
  // After a write whose answer went unheard, the balances read again: an open game shows the coins that the server
  // holds, and its cards, special rewards and milestones as its draw info, read again, tells them.
  void ShowAsRead();
  void OnUpdate(float deltaTime);
  void RegisterOnNeedRefreshLobbyEventsButton(Callback<> action) {
    onNeedRefreshLobbyEventsButtonEvent_ = std::move(action);
  }

 private:
  void OnNeedDrawCard_(int cardIndex);
  void OnNeedClaimDrawCountReward_(int drawCount);
  void StartReceivedRewardFlow_(const std::vector<PurchasePackDefine>& rewards);
  void OnRewardPerformanceEnded_();

  Inject<PokingLotteryPresenter> presenter_;
  Inject<GetPokingLotteryDrawInfoQueueCommand> getDrawInfo_;
  Inject<ReadAgain<GetPokingLotteryDrawInfoQueueCommand>> readDrawInfoAgain_;
  Inject<ClaimPokingDrawCountAwardQueueCommand> claim_;
  Inject<DialogObserver> dialogs_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DrawPokingLotteryAwardQueueCommand> draw_;
  Inject<GetPlayerCurrencyQueueCommand> currency_;
  Inject<GetPokingAwardDefineTxtModel> record_;
  Inject<GetPokingAwardDefineQueueCommand> getDefine_;
  bool isNeedPlaySwitchAllCardsAnimation_ = false;
  Callback<> onNeedRefreshLobbyEventsButtonEvent_;
};

}  // namespace zandrel
