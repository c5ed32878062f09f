// The replay's phases but for the attacks, and the numbers and effects that arranging uses too.
#pragma once

namespace zandrel {

class Kernel;

// The scene must also carry `HeroModelModule` and `SkinModelModule`.
void RoundReplayModule(Kernel& kernel);

}  // namespace zandrel
