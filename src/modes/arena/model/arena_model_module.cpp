/*
 * Registers with the kernel the loader and its tables, the icon settings and the two protocol
 * models, which the arena's parsers, button and panels then receive through `Inject`.
 */
#include "modes/arena/model/arena_model_module.h"

#include "app/model/arena_icons.h"
#include "app/model/arena_standing.h"
#include "app/model/arena_tables.h"
#include "framework/inject/kernel.h"

namespace zandrel {

void ArenaModelModule(Kernel& kernel) {
  kernel.BindEach<ArenaAllDefinesLoader, ArenaRankDefineTable, ArenaDefineTable, ArenaCreditBuffTable,
                  ArenaSelectHeroDefineTable, LocalizationArenaRankTable>();
  kernel.BindEach<ArenaRankIconSettingTable, ArenaHintIconSettingTable>();
  kernel.BindEach<GetArenaRankProtocolModel, GetArenaAwardInfoProtocolModel>();
}

}  // namespace zandrel
