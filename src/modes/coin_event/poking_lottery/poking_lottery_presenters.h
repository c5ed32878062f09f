// The poking lottery's panel: the grid of cards and their flips, the special rewards, the bar of draws with its
// milestones, the balance and the time left.
#pragma once

#include "framework/time/event_invoker.h"
#include "modes/coin_event/model/poking_lottery.h"
#include "modes/coin_event/poking_lottery/poking_lottery_views.h"

namespace zandrel {

class AccountInfo;
class CommonAwardObserver;
class DialogObserver;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class TimeUnitParser;

class PokingLotteryPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void Refresh();
  void RefreshSpecialRewardViews();
  bool IsOpen() const;
  // The coins, the grid, the special rewards and the milestones as read again; the actions stay as they are.
  void ShowAsRead();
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

}  // namespace zandrel
