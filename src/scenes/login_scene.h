// The login scene, and the scene at which a blocked account ends.
#pragma once

namespace zandrel {

class World;

void RegisterLoginScenes(World& world);

}  // namespace zandrel
