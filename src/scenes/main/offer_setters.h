// What the lobby's offers and event buttons ask of the rest of the lobby.
#pragma once

namespace zandrel {

// A touch on a game page of the carousel opens that page.
struct LobbyEventButtonSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
