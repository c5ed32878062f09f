// The event buttons' bindings.
#pragma once

namespace zandrel {

class Kernel;

// The carousel of event buttons in the lobby, and the web events' panel.
void LobbyEventButtonModule(Kernel& kernel);

}  // namespace zandrel
