// The lucky wheel's panels: what each slot shows, the wheel with its draw button, and the page of chances.
#pragma once

#include <vector>

#include "app/model/downloaded_sprites.h"
#include "modes/coin_event/lucky_wheel/lucky_wheel_views.h"
#include "modes/coin_event/model/coin_event.h"
#include "modes/coin_event/model/lucky_wheel.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class GameSoundPlayer;
class LocalizationTextDefineModel;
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
  bool IsOpen() const;
  // The coins, the slots and the special-award bar as read again; the buttons stay as they are.
  void ShowAsRead();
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

}  // namespace zandrel
