// The player's data that rewards have made stale, read again after their performances.
#pragma once

#include <vector>

#include "net/steps.h"
#include "rewards/model/award_types.h"

namespace zandrel {

class RefreshRewardDataHandler {
 public:
  void SetNeedRefresh(CommonAwardType type);
  // Sends a request for each stale kind, in the order in which they were noted, and then asks for the balances.
  void StartFlow(Callback<> onEnd);
  void RegisterOnNeedRefreshLobbyHero(Callback<> action) { onNeedRefreshLobbyHero_ = std::move(action); }

 private:
  std::vector<BaseContinuouslySendQueuedCommand*> steps_;
  QueuedCommandSequenceTrigger chain_;
  bool isLobbyHeroStale_ = false;
  Callback<> onNeedRefreshLobbyHero_;
};

}  // namespace zandrel
