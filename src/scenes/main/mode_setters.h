// Connects the challenges and the contest to the main scene's other features, and ticks them.
#pragma once

namespace zandrel {

// The challenges' page asks the currency bar, the season pass, the arcanes, the mastery and the hero detail, lights
// the lower bar's dot, and refreshes the event buttons.
struct ChallengeSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
