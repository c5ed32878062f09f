// The poking lottery: a poked card pays its coins and flips to its award, the rewards play and the grid shows the
// round; a special reward ends the round, and every card hides and comes back covered. Milestones are claimed in order.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "framework/time/event_invoker.h"
#include "modes/coin_event/model/poking_lottery.h"
#include "modes/coin_event/poking_lottery/poking_lottery_views.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class Kernel;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class TimeUnitParser;

class PokingLotteryPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void Refresh();
  void RefreshSpecialRewardViews();
  // The card flips to the award that the draw granted; the flip's end callback runs once it has.
  void FlipCard(int cardIndex, const PurchasePackDefine& packDefine);
  void PlaySwitchAllCardsAnimation();
  void EnableAction();
  void DisableAction();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  void RegisterOnNeedClaimDrawCountReward(Callback<int> action) {
    onNeedClaimDrawCountRewardEvent_ = std::move(action);
  }
  void RegisterOnNeedDrawCard(Callback<int> action) { onNeedDrawCardEvent_ = std::move(action); }
  void RegisterOnPanelClosed(Callback<> action) { onPanelClosedEvent_ = std::move(action); }
  void RegisterOnSwitchAllCardsAnimationEnded_(Callback<> action) {
    onSwitchAllCardsAnimationEndedEvent_ = std::move(action);
  }
  void RegisterOnFlipCardEnded(Callback<> action) { onFlipCardEndedEvent_ = std::move(action); }

 private:
  void ClosePanel_();
  void RefreshTime_();
  void OnNeedDrawCard_(int cardIndex);
  void OnNeedClaimDrawCountReward_(int index);
  Object& RewardObject_(const AwardDefine& award, bool keepOwnClick = false);

  Inject<PokingLotteryView> view_;
  Inject<PokingLotteryBuilder> builder_;
  Inject<PokingLotteryDrawCountParser> parser_;
  Inject<CommonAwardObserver> awards_;
  Inject<DialogObserver> dialogs_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GetPokingLotteryDrawInfoProtocolModel> info_;
  Inject<AccountInfo> account_;
  Inject<PlayerCurrencySettingTable> currencies_;
  EventInvoker eventInvoker_;
  bool actionsEnabled_ = true;
  Callback<int> onNeedClaimDrawCountRewardEvent_;
  Callback<int> onNeedDrawCardEvent_;
  Callback<> onPanelClosedEvent_;
  Callback<> onSwitchAllCardsAnimationEndedEvent_;
  Callback<> onFlipCardEndedEvent_;
};

class PokingLotteryFacade {
 public:
  void SetUp();
  void OpenPanel();
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }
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

void PokingLotteryModule(Kernel& kernel);

}  // namespace zandrel
