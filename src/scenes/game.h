// The game's entry, shared by the program and the driver.
#pragma once

namespace zandrel {

class World;

// Registers every scene; the next frame runs the launch scene.
void StartGame(World& world);

}  // namespace zandrel
