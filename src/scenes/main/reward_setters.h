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

// The quest panel hides the player's bar while it is open, and the quest button's dot follows it.
struct QuestSetter {
  static void SetUp();
};

// The event quest panel opens from the two side buttons.
struct EventQuestSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
  // Both side buttons ask the server again.
  static void RefreshButtons();
};

struct SeasonPassSetter {
  static void SetUp();
};

struct ReissueBattleResultSetter {
  static void StartFlow(Callback<> onEnd);
};

}  // namespace zandrel
