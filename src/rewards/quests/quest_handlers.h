// The steps of the daily quest panel: its four presses, the chest points that a claim adds, and its countdowns.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "net/protocols/common/awards.h"
#include "rewards/model/quests.h"
#include "ui/tweens/number_tweens.h"

namespace zandrel {

class CompositeAdsPlayer;
class DialogObserver;
class GameSoundPlayer;
class PayRefreshDialogPresenter;
class PerformFlyingResourceView;
class QuestContentBuilderHandler;
class QuestFreeRefreshDialogView;
class QuestLocalModel;
class QuestView;
class TimeUnitParser;

// Checks each press, sends it, and applies the answer. A press waits until the answer to the one before has come, so
// that an answer always finds the slot of its own press.
class QuestActionHandler {
 public:
  // Once the panel has been loaded.
  void SetUp(QuestView& view);

  void RegisterOnFlyingChestPointAnim(Callback<int> action) { addChestPointEvent_ = std::move(action); }
  void RegisterOnUpdateMainChestAwardView(Callback<> action) { onUpdateMainChestAwardView_ = std::move(action); }
  void RegisterOnUpdateMainChestAfterChestPerformance_(Callback<> action) {
    onUpdateMainChestAfterChestPerformance_ = std::move(action);
  }
  void RegisterOnUpdateDailyChestAwardView(Callback<> action) { onUpdateDailyChestAwardView_ = std::move(action); }
  void RegisterOnUpdateQuestTaskView(Callback<> action) { onUpdateQuestTaskView_ = std::move(action); }
  void RegisterOnRefreshSingleTask(Callback<int> action) { onRefreshSingleTaskView_ = std::move(action); }
  void RegisterOnUpdateQuestTaskAfterClaimed(Callback<int> action) {
    onUpdateQuestTaskAfterClaimed_ = std::move(action);
  }

 private:
  void ClaimQuestTask_(int index);
  void ClaimMainChest_();
  void ClaimDailyAwardChest_(int index);
  void RefreshQuestTask_(int index);
  void TryReplaceQuest_(int index, bool isAd, bool skipADs);
  void SendReplaceProtocol_(int index, bool isAd);
  void TrySetRefreshedQuest_(const ReplaceQuestResultPackage& answer);
  void PlayAward_(Callback<> onEnd);
  void Fail_(const char* key, Callback<> then = {});
  void ReloadQuests_();
  void ReloadGifts_();
  ErrorCallback FreeOnError_();
  bool Begin_();

  Inject<QuestParser> parser_;
  Inject<QuestLocalModel> records_;
  Inject<GetQuestInfoProtocolModel> quests_;
  Inject<GetDailyGiftInfoProtocolModel> gifts_;
  Inject<GetQuestInfoQueueCommand> getQuests_;
  Inject<GetDailyGiftInfoQueueCommand> getGifts_;
  Inject<ClaimQuestTaskCommand> claimTask_;
  Inject<ClaimQuestChestCommand> claimChest_;
  Inject<ClaimDailyGiftByOrderCommand> claimGift_;
  Inject<ReplaceQuestCommand> replace_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<DialogObserver> dialogs_;
  Inject<PayRefreshDialogPresenter> payRefresh_;
  Inject<ILazyViewFactory<QuestFreeRefreshDialogView>> freeRefresh_;
  Inject<CompositeAdsPlayer> ads_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<IAssetKeyViewFactory<QuestView>> view_;

  std::vector<PurchasePackDefine> awardsInfos_;
  int currentIndex_ = 0;
  bool isAD_ = false;
  int pointAdded_ = 0;
  bool isWaiting_ = false;

  Callback<int> addChestPointEvent_;
  Callback<> onUpdateMainChestAwardView_;
  Callback<> onUpdateMainChestAfterChestPerformance_;
  Callback<> onUpdateDailyChestAwardView_;
  Callback<> onUpdateQuestTaskView_;
  Callback<int> onRefreshSingleTaskView_;
  Callback<int> onUpdateQuestTaskAfterClaimed_;
};

// The points fly to the chest, then its bar and number count up.
class PerformAddQuestPointHandler {
 public:
  void UpdateChestPoint(int addedPoint);
  void OnUpdate(float deltaTime) { numbers_.OnUpdate(deltaTime); }

 private:
  void StartSlowlyChangingQuestPoint_(int addedPoint);
  void OnPointNumberChangedEvent_(int number);

  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  Inject<GameSoundPlayer> sounds_;
  Inject<GetQuestInfoProtocolModel> quests_;
  Inject<QuestParser> parser_;
  Inject<DelayQueueEventTrigger> delays_;
  Inject<IAssetKeyViewFactory<QuestView>> view_;
  SlowlyChangingNumberTool numbers_;
};

// One-second steps while the panel is shown: the time left for today's quests, and for the gift that waits.
class QuestTimerHandler {
 public:
  void SetUp(QuestView& view);
  // Whenever the view places a gift's countdown.
  void ActiveCountDown();
  // While the whole cycle of gifts is claimed: rebuilds the gifts once the next cycle opens.
  void SetRefreshTimerDailyGiftView();
  void QuestTaskTimeDecreased_();
  void DailyGiftTimeDecreased_();
  void CancelAllTimerWhenClose() { eventInvoker_.CancelAllInvoke(); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

  void RegisterOnUpdateAllDailyGiftView(Callback<> action) { onUpdateDailyGift_ = std::move(action); }
  void RegisterOnSwitchDailyQuestAwardStateOnTimerUp_(Callback<> action) {
    onSwitchDailyQuestAwardStateOnTimerUp_ = std::move(action);
  }

 private:
  void SetDailyGiftDaily_();
  int SecondsLeft_(DateTime time) const;

  Inject<QuestParser> parser_;
  Inject<QuestLocalModel> records_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
  Inject<IAssetKeyViewFactory<QuestView>> view_;
  EventInvoker eventInvoker_;
  int curSecond_ = 0;
  Callback<> onUpdateDailyGift_;
  Callback<> onSwitchDailyQuestAwardStateOnTimerUp_;
};

}  // namespace zandrel
