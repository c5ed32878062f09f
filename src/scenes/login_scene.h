// The login scene, the scene at which a blocked account ends, and the one that stands in for the login's while the
// player's files can't be read.
#pragma once

namespace zandrel {

class World;

void RegisterLoginScenes(World& world);

}  // namespace zandrel
