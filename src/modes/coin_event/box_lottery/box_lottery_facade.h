// The box lottery: a draw pays its coins, the light runs to the box that the server drew, the rewards play, the bar
// of draws moves on, and the 26th draw of a board brings the replacement board. Milestones are claimed in order.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "app/model/account_steps.h"
#include "app/model/downloaded_sprites.h"
#include "framework/time/event_invoker.h"
#include "modes/coin_event/box_lottery/box_lottery_views.h"
#include "modes/coin_event/model/box_lottery.h"
#include "modes/coin_event/model/coin_event.h"

namespace zandrel {

class AccountInfo;
class DialogObserver;
class GameDateTimeRegulator;
class GameSoundPlayer;
class Kernel;
class LocalizationTextDefineModel;
class MiniChestInfoPresenter;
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
  Inject<MiniChestInfoPresenter> miniChest_;
  Inject<GameSoundPlayer> sounds_;
  EventInvoker eventInvoker_;
};

class BoxLotteryFacade {
 public:
  void SetUp();
  // "EventNotExist" when the coin event does not run.
  void OpenPanel();
  void OnUpdate(float deltaTime) { presenter_->OnUpdate(deltaTime); }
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

void BoxLotteryModule(Kernel& kernel);

}  // namespace zandrel
