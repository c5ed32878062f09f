// Wires the skins' screens into the lobby.
#pragma once

namespace zandrel {

// The bag's skin page: its tags open one kind's page at a time, whose timers run only while the bag is in front.
struct SkinSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

}  // namespace zandrel
