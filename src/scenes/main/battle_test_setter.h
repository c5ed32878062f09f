// Switches on the developer's harness, under --developer only.
#pragma once

namespace zandrel {

struct BattleTestSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
