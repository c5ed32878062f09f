// The card-tutorial scene: the battle's views without a server, in front of the reduced lobby.
#pragma once

namespace zandrel {

void BuildCardTutorialScene();

}  // namespace zandrel
