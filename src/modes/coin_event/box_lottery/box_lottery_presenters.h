// The box lottery's panel: the board in play with its won boxes, the light that runs to a drawn box, the bar of draws
// with its milestones, the balance and the time left.
#pragma once

#include <vector>

#include "app/model/downloaded_sprites.h"
#include "framework/time/event_invoker.h"
#include "modes/coin_event/box_lottery/box_lottery_views.h"
#include "modes/coin_event/model/box_lottery.h"

namespace zandrel {

class AccountInfo;
class ChestFacade;
class DialogObserver;
class GameDateTimeRegulator;
class GameSoundPlayer;
class LocalizationTextDefineModel;
class PlayerCurrencySettingTable;
class TimeUnitParser;

class BoxLotteryRewardDataBuilder {
 public:
  // The board in play, its won boxes ticked; a slot number beyond the board is logged and left out.
  static std::vector<BoxLotteryRewardViewData> BuildBoxLotteryRewardViewData(bool isReplacedAward,
                                                                             const std::vector<AwardSet>& awardSets,
                                                                             const std::vector<int>& drawnSlots);
};

class BoxLotteryPresenter {
 public:
  void SetUp();
  void SetSprites(const Sprite& background);
  void OpenPanel(int eventId);
  void RefreshCurrency();
  bool IsOpen() const;
  // The coins, the cost and the board as read again.
  void ShowAsRead();
  // `onClaim` is the claim of the first claimable milestone, with its draw count.
  void BuildProgress(const Callback<int>& onClaim);
  void PerformLottery(int slotIndex, Callback<> endAction) { view_->PerformLottery(slotIndex, std::move(endAction)); }
  void PerformChangeBox();
  void ShowPanel() { view_->Show(); }
  bool IsPerforming() const { return view_->IsPerforming(); }
  void ClosePanel();
  void RegisterOnClickLotteryBtn(Callback<> action) { view_->RegisterOnClickLotteryBtn(std::move(action)); }
  void OnUpdate(float deltaTime);

 private:
  void RefreshTime_();

  Inject<BoxLotteryView> view_;
  Inject<GetLittleMaryAwardDefineProtocolModel> define_;
  Inject<GetLittleMaryDrawStateProtocolModel> state_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<BoxLotteryTitleLocalizationTable> titles_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
  Inject<PlayerCurrencySettingTable> currencies_;
  Inject<ChestFacade> chests_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
};

}  // namespace zandrel
