// The lobby tutorial's bindings.
#pragma once

namespace zandrel {

class Kernel;

// In place of LobbyPageModule.
void TutorialLobbyModule(Kernel& kernel);

}  // namespace zandrel
