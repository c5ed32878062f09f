// The bindings of the panel that explains guilds.
#pragma once

namespace zandrel {

class Kernel;

// The scene places the GuildIntroView.
void GuildIntroModule(Kernel& kernel);

}  // namespace zandrel
