// Wires the skins' screens into the lobby.
#pragma once

namespace zandrel {

// The bag's skin page: its tags open one kind's page at a time, whose timers run only while the bag is in front.
struct SkinSetter {
  static void SetUp();
  static void OnUpdate(float deltaTime);
};

// The hero skin choice, and what redraws once the hero skins have changed: the choice, the bag, the store and the
// lobby's portrait when the lobby hero's skin changed.
struct SkinStoreSetter {
  static void SetUp();
};

}  // namespace zandrel
