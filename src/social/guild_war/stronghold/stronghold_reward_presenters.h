// A stronghold's reward.
#pragma once

#include "framework/inject/inject.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_map_builder.h"
#include "social/guild_war/stronghold/stronghold_reward_views.h"

namespace zandrel {

// Drives the reward panel: SetUp gives it texts and an exit button, then Open fills and shows it
// for one stronghold.
class CommonAwardObserver;

class GuildWarStrongholdRewardPresenter {
 public:
  void SetUp();
  void Open(int areaId, int strongholdId);
  void Close() { view_->Hide(); }

 private:
  Inject<GuildWarStrongholdRewardView> view_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GuildWarStrongholdDefineProtocolModel> defines_;
  // Read on each Open, so a stronghold cleared since then shows as passed.
  Inject<GuildWarMapLocalModel> map_;
  Inject<CommonAwardObserver> awards_;
};

}  // namespace zandrel
