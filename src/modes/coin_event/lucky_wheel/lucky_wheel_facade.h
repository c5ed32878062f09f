// The lucky wheel: a press pays one draw, the server picks the slot, the wheel spins onto it, the rewards play, and the
// slots that the server restocked swap. Its page of chances lists every slot.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "app/model/downloaded_sprites.h"
#include "framework/time/event_invoker.h"
#include "framework/view/view_factory.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_views.h"
#include "modes/coin_event/model/coin_event.h"
#include "modes/coin_event/model/lucky_wheel.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class GameSoundPlayer;
class Kernel;
class LocalizationTextDefineModel;
class PerformFlyingResourceView;
class PlayerCurrencySettingTable;

// What each slot shows: its award's icon, and its number unless it is a chest or a chest's time.
class WheelDisplayInfoBuilder {
 public:
  std::vector<WheelDisplayInfo> GetDisplayInfo(const std::vector<LotSlotDefine>& slots) const;
  // Marks the slots whose award differs from the one at the same place before; the chance is not the award.
  std::vector<WheelDisplayInfo> GetDisplayInfo(const std::vector<LotSlotDefine>& newestSlots,
                                               const std::vector<LotSlotDefine>& lastSlots) const;
  static bool IsChanged(const LotSlotDefine& newest, const LotSlotDefine& last);

 private:
  WheelDisplayInfo Build_(const LotSlotDefine& slot) const;

  Inject<CommonAwardObserver> awards_;
};

class LuckyWheelDetailPresenter {
 public:
  void SetUp();
  // The toast "UnknownFailed" when there is nothing to list.
  void Show();
  void Hide();

 private:
  Inject<LuckyWheelDetailView> view_;
  Inject<LuckyWheelModel> wheel_;
  Inject<CoinDrawInfoProtocolModel> info_;
  Inject<WheelDisplayInfoBuilder> builder_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DialogObserver> dialogs_;
};

class LuckyWheelPresenter {
 public:
  void SetUp();
  void SetSprites(const Sprite& background);
  void OpenPanel();
  void ClosePanel();
  void StartSpin();
  // After the rewards: the restocked slots swap, and the buttons come back once they have.
  void RefreshPanel();
  void RefreshOtherEventButton();
  void EnableAllButton() { view_->EnableAllButton(); }
  void DisableAllButton() { view_->DisableAllButton(); }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }

  void RegisterOnClickDraw(Callback<> action) { onDraw_ = std::move(action); }
  void RegisterOnWheelStopped(Callback<> action) { onWheelStopped_ = std::move(action); }
  void RegisterOnClickRewardDetail(Callback<> action) { onRewardDetail_ = std::move(action); }
  void RegisterOnPanelClosed(Callback<> action) { onPanelClosed_ = std::move(action); }
  void RegisterOnClickOtherEvent(Callback<> action) { onOtherEvent_ = std::move(action); }

 private:
  void RefreshRemainTime_() { view_->SetRemainTime(model_->GetRemainTime()); }

  Inject<LuckyWheelView> view_;
  Inject<LuckyWheelModel> model_;
  Inject<WheelDisplayInfoBuilder> builder_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<WheelEasingDataTable> easing_;
  Inject<GameSoundPlayer> sounds_;
  Callback<> onDraw_;
  Callback<> onWheelStopped_;
  Callback<> onRewardDetail_;
  Callback<> onPanelClosed_;
  Callback<> onOtherEvent_;
};

// One draw, from the press to the rewards. The balances are read again from the server after its answer.
class DrawCoinEventAwardFlowHandler {
 public:
  void StartDrawFlow_();
  void RegisterOnDrawFlowEndEvent(Callback<> action) { onDrawFlowEnd_ = std::move(action); }
  // A draw whose answer never came: the panel is as it was before the press.
  void RegisterOnDrawFlowFailEvent(Callback<> action) { onDrawFlowFail_ = std::move(action); }
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }

 private:
  void OnDrawAnswer_(int result);
  void Continue_(int result);
  void PlayBonus_();
  void Claim_();

  Inject<LuckyWheelPresenter> presenter_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<DrawEventCoinAwardQueueCommand> draw_;
  Inject<GetPlayerCurrencyQueueCommand> currency_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<DrawEventCoinAwardProtocolModel> answer_;
  Inject<ILazyViewFactory<PerformFlyingResourceView>> flights_;
  EventInvoker eventInvoker_;
  Callback<> onDrawFlowEnd_;
  Callback<> onDrawFlowFail_;
};

class LuckyWheelFacade {
 public:
  void SetUp();
  // "EventNotExist" when the coin event does not run.
  void OpenPanel();
  void ClosePanel() { presenter_->ClosePanel(); }
  // The other event's button shows only once it has an action.
  void RegisterOnClickOtherEventButton(Callback<> action) { presenter_->RegisterOnClickOtherEvent(std::move(action)); }
  // Whenever the panel closes.
  void RegisterOnNeedRefreshEventButtton(Callback<> action) { onNeedRefreshEventButton_ = std::move(action); }
  void OnUpdate(float deltaTime);

 private:
  void Open_();
  void StartDraw_();

  Inject<DialogObserver> dialogs_;
  Inject<DrawCoinEventAwardFlowHandler> flow_;
  Inject<LuckyWheelPresenter> presenter_;
  Inject<LuckyWheelDetailPresenter> detail_;
  Inject<GetCoinDrawInfoQueueCommand> getDrawInfo_;
  Inject<GetCoinEventInfoProtocolModel> event_;
  Inject<CoinEventInfoParser> parser_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Callback<> onNeedRefreshEventButton_;
};

void LuckyWheelModule(Kernel& kernel);

}  // namespace zandrel
