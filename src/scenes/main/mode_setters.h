// Connects the challenges, the contest, the live event and the country event to the main scene's other features,
// and ticks them.
#pragma once

namespace zandrel {

// The challenges' page asks the currency bar, the season pass, the arcanes, the mastery and the hero detail, lights
// the lower bar's dot, and refreshes the event buttons.
struct ChallengeSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

// The contest's lobby button opens its entrance, its panels open the arcane's detail and the identity card, an honor
// coin flies into the currency bar, and its decks are edited in the cooling bag.
struct ContestBattleSetter {
  static void SetUp();
  // The season-reward panel is ticked here whichever feature opened it.
  static void OnUpdate(float deltaTime);
};

// The live event's draw-event button leads to the coin event's lucky wheel.
struct AIDrawEventSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

// The country event's boards open the identity card.
struct CountryEventSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
