// The guild's pages and panels in the main scene.
#pragma once

namespace zandrel {

class Kernel;

// The scene places the three pages on the Community page and the panels over the lobby.
void GuildModule(Kernel& kernel);

}  // namespace zandrel
