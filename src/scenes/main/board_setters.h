// Connects the ranking boards and the battle records to the main scene's other features.
#pragma once

namespace zandrel {

struct RankingBoardsSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

// The battle records' detail opens the arcane's, the talents' and the heroes' panels.
struct BattleHistorySetter {
  static void SetUp();
};

// The cumulative top-up's claim sends mail.
struct ChargeCashSetter {
  static void SetUp();
};

}  // namespace zandrel
