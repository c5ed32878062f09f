/*
 * Binds the facade that detects and announces a new season.
 */
#include "modes/season/new_season_module.h"

#include "framework/inject/kernel.h"
#include "modes/season/start_new_season_facade.h"

namespace zandrel {

void NewSeasonModule(Kernel& kernel) { kernel.Bind<StartNewSeasonFacade>(); }

}  // namespace zandrel
