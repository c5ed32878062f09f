// The main scene: the lobby with all its features, and the battle room.
#pragma once

namespace zandrel {

void BuildMainScene();

}  // namespace zandrel
