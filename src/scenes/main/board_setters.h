// Connects the ranking boards and the battle records to the main scene's other features.
#pragma once

namespace zandrel {

struct RankingBoardsSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
