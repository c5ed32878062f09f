// The bindings of the battle room itself.
#pragma once

namespace zandrel {

class Kernel;

// The room's canvas and camera, and the way in and out.
void EnterBattleRoomModule(Kernel& kernel);

}  // namespace zandrel
