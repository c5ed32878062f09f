// The guild war's bindings.
#pragma once

namespace zandrel {

class Kernel;

// Binds the war's classes and views. The scene places the views.
void GuildWarModule(Kernel& kernel);

}  // namespace zandrel
