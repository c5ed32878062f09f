#include "modes/arena/model/arena_model_module.h"

#include "framework/inject/kernel.h"
#include "modes/arena/model/arena_icons.h"
#include "modes/arena/model/arena_standing.h"
#include "modes/arena/model/arena_tables.h"

namespace zandrel {

void ArenaModelModule(Kernel& kernel) {
  kernel.BindEach<ArenaAllDefinesLoader, ArenaRankDefineTable, ArenaDefineTable, ArenaCreditBuffTable,
                  ArenaSelectHeroDefineTable, LocalizationArenaRankTable>();
  kernel.BindEach<ArenaRankIconSettingTable, ArenaHintIconSettingTable>();
  kernel.BindEach<GetArenaRankProtocolModel, GetArenaAwardInfoProtocolModel>();
}

}  // namespace zandrel
