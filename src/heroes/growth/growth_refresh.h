// What follows any accepted level-up or evolution: the player's data is read again, and the scene is told.
#pragma once

#include "app/model/account_steps.h"
#include "app/model/currencies.h"
#include "heroes/model/player_heroes.h"
#include "net/steps.h"

namespace zandrel {

// Filled by the scene, through `HeroCardDetailFacade`.
struct HeroGrowthEvents {
  // Once the data is fresh, in this order.
  Callback<> OnShowPlayerInfoBar;
  Callback<> OnPlayerLevelUp;
  Callback<> UpdateNotification;  // Not after an evolution.
  // When a celebration is confirmed, in this order.
  Callback<> OnNeedResetPage;  // Not after an evolution.
  Callback<> OnUpdatePlayerLevelExp;
};

class HeroGrowthUpdateInfoHandler {
 public:
  // The balances, the player's level, then the heroes.
  void StartUpdateInfo(Callback<> onUpdateInfoOver);

 private:
  Inject<UpdateCurrencyDisplayQueueCommand> currencies_;
  Inject<GetMasterInfoQueueCommand> masterInfo_;
  Inject<GetPlayerAllHeroesInfoQueueCommand> heroes_;
  Inject<HeroGrowthEvents> events_;
  QueuedCommandSequenceTrigger chain_;
};

}  // namespace zandrel
