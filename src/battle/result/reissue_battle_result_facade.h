// Shows the result of a battle that ended while the player was cut off.
#pragma once

#include "app/model/currencies.h"
#include "battle/model/battle_award.h"
#include "framework/inject/inject.h"
#include "framework/view/view_factory.h"
#include "rewards/model/chest_slots.h"
#include "rewards/model/season_pass.h"

namespace zandrel {

class GameResultDisplayDataBuilder;
class ReissueBattleResultView;
struct GameResultDisplayData;

class ReissueBattleResultFacade {
 public:
  // `onEnd` hears whether there was such a result, shown or not.
  void StartReissueBattleResultFlow(Callback<bool> onEnd);

 private:
  void OnClaimed_();
  void OpenPanel_(const GameResultDisplayData& result);
  void OnPanelClosed_();

  Inject<ClaimBattleAwardQueueCommand> claim_;
  Inject<ClaimBattleAwardProtocolModel> award_;
  Inject<BattleGameResultTxtModel> stored_;
  Inject<GameResultDisplayDataBuilder> builder_;
  Inject<UpdateCurrencyDisplayQueueCommand> getCurrencies_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPass_;
  Inject<GetChestAcceleratorDateQueueCommand> getAccelerator_;
  Inject<GetChestSlotInfoQueueCommand> getChests_;
  Inject<ILazyViewFactory<ReissueBattleResultView>> view_;
  QueuedCommandSequenceTrigger chain_;
  Callback<bool> onEnd_;
};

}  // namespace zandrel
