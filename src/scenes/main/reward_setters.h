// What the chests and the reward performances ask of the rest of the lobby.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

struct ChestSetter {
  static void SetUp();
};

struct ClaimRewardPerformanceSetter {
  static void SetUp();
};

struct ReissueBattleResultSetter {
  static void StartFlow(Callback<> onEnd);
};

}  // namespace zandrel
