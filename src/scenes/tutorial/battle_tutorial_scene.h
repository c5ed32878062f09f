// The battle-tutorial scene: the reduced lobby and the real battle room.
#pragma once

namespace zandrel {

void BuildBattleTutorialScene();

}  // namespace zandrel
