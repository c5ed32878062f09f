// The guild's caches, files and steps, which the guild's screens, the ranking boards and the guild war share.
#pragma once

namespace zandrel {

class Kernel;

// Writes the guild's files at the main scene's set-up, and hands the pollers their guild steps.
void GuildModelModule(Kernel& kernel);

}  // namespace zandrel
