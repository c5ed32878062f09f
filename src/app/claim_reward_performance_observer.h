// Where every feature hands in the rewards that the server has granted:
//
//   rewards_->RegisterOnFlowEndOnce([this] { Refresh_(); });
//   rewards_->StartFlow(answer.AppliedAwards);
//
// They are performed (rewards/claim_flow_facade.h), the player's data is read again, the coins fly, and then the
// callback runs.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

class ClaimRewardPerformanceObserver {
 public:
  static constexpr bool kAutoBind = true;

  // The callback may start the next flow.
  void RegisterOnFlowEndOnce(Callback<> action) { onFlowEndOnce_ = std::move(action); }
  // Only while no flow runs. Without rewards it ends at once.
  void StartFlow(const std::vector<PurchasePackDefine>& rewards) { onStartFlow_(rewards); }
  // Rewards that the player's data may hold already, as those of a delivery whose answer was lost: they are listed,
  // not counted onto what the data shows, and the data is read again. Only while no flow runs.
  void StartFlowOfHeld(const std::vector<PurchasePackDefine>& rewards) { onStartFlowOfHeld_(rewards); }

  // For the flow itself.
  void RegisterOnStartFlow(Callback<const std::vector<PurchasePackDefine>&> action) {
    onStartFlow_ = std::move(action);
  }
  void RegisterOnStartFlowOfHeld(Callback<const std::vector<PurchasePackDefine>&> action) {
    onStartFlowOfHeld_ = std::move(action);
  }
  void InvokeOnFlowEndOnce() { onFlowEndOnce_.RunOnce(); }

 private:
  Callback<const std::vector<PurchasePackDefine>&> onStartFlow_;
  Callback<const std::vector<PurchasePackDefine>&> onStartFlowOfHeld_;
  Callback<> onFlowEndOnce_;
};

}  // namespace zandrel
