// The new season's notice's bindings.
#pragma once

namespace zandrel {

class Kernel;

void NewSeasonModule(Kernel& kernel);

}  // namespace zandrel
