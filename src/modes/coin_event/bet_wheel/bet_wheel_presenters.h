// The bet wheel's panel: each slot's awards at the chosen stake, and the wheel with its stake and draw buttons.
#pragma once

#include <vector>

#include "modes/coin_event/bet_wheel/bet_wheel_views.h"
#include "modes/coin_event/model/bet_wheel.h"

namespace zandrel {

class CommonAwardObserver;
class GameSoundPlayer;
class PlayerCurrencySettingTable;

// Each slot's awards at the stake: icon, and number unless it is a chest or a chest's time.
class BetWheelDisplayInfoBuilder {
 public:
  std::vector<BetWheelDisplayInfo> BuildBetWheelDisplayInfos(const std::vector<BetLotSlotDefine>& slots,
                                                             int currentBetNumber) const;

 private:
  Inject<CommonAwardObserver> awards_;
};

class BetWheelPresenter {
 public:
  void SetUp();
  void OpenPanel();
  void ClosePanel();
  void StartDrawFlow();
  bool IsOpen() const;
  // The coins and the draw button as read again; the stake stays.
  void ShowAsRead();
  // After a draw whose answer went unheard: the stake goes back to the smallest, as at a start, so that the draw is
  // offered again at its own price and not at the stake that went unseen.
  void ShowDrawAsRead();
  void EnableAllButton() { view_->EnableAllButton(); }
  void DisableAllButton() { view_->DisableAllButton(); }
  void OnUpdate(float deltaTime) { view_->OnUpdate(deltaTime); }
  void RegisterOnClickExit(Callback<> action) { view_->RegisterOnClickExit(std::move(action)); }
  void RegisterOnClickRank(Callback<> action) { view_->RegisterOnClickRank(std::move(action)); }
  void RegisterOnClickDrawButton(Callback<> action) { view_->RegisterOnClickDrawButton(std::move(action)); }
  void RegisterOnWheelStopEvent(Callback<> action) { view_->RegisterOnDrawEndWheelStopEvent(std::move(action)); }

 private:
  void RefreshDrawInfo_();
  void ChangeBet_(void (BetWheelModel::*change)());

  Inject<BetWheelView> view_;
  Inject<BetWheelModel> model_;
  Inject<BetWheelDisplayInfoBuilder> builder_;
  Inject<GetBetWheelDefineProtocolModel> define_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<WheelEasingDataTable> easing_;
  Inject<GameSoundPlayer> sounds_;
};

}  // namespace zandrel
