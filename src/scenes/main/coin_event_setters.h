// The coin event's games in the lobby: set up once, ticked every frame, and the carousel rebuilt when a panel closes.
#pragma once

namespace zandrel {

struct CoinCollectionEventSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
