// The login scene, the scene at which a blocked account ends, and the one that stands in for the login's while the
// player's files can't be read.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

class World;

void RegisterLoginScenes(World& world);

// `build`, a scene's, unless one of the player's files that it reads can't be read: rather than a scene left black,
// the one that names the file stands in for it, as at the start, and nothing is written over.
Callback<> OrUnreadableFilesScene(Callback<> build);

}  // namespace zandrel
