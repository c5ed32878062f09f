// Binds and fills everything that prices, chests, ranks and awards need, without a request.
#pragma once

#include "app/account_modules.h"
#include "app/app_module.h"
#include "app/model/arena_tables.h"
#include "app/model/currency_caps.h"
#include "app/model/trivia.h"
#include "boosts/model/arcane_parser.h"
#include "boosts/model/boost_model_module.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "devserver/app/system_define.h"
#include "framework/framework_modules.h"
#include "framework/inject/kernel.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/model/player_heroes.h"
#include "modes/arena/model/arena_model_module.h"
#include "net/protocols/account/balances.h"
#include "rewards/award_module.h"
#include "rewards/model/chest_parser.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "store/store_model_module.h"

namespace zandrel {

// Only binds: LoadEconomyTables fills the models, so it runs on a kernel that has been through
// here.
inline void EconomyTestModule(Kernel& kernel) {
  // The modules run in the order written, all on the same kernel.
  for (const SceneInjectModule module :
       {LocalizationModule, AccountDataModule, TimeModule, HeroModelModule, DeckModule, BoostModelModule,
        SkinModelModule, ArenaModelModule, StoreModelModule, AwardModule, TriviaModule, SpecialSignModule}) {
    module(kernel);
  }
}

// In the current language.
inline void LoadEconomyTables(Kernel& kernel) {
  kernel.Get<LocalizationTextDefineModel>().LoadLocalization();
  kernel.Get<HeroTablesLoader>().Load();
  kernel.Get<BoostTablesLoader>().LoadArcanes();
  kernel.Get<ArenaAllDefinesLoader>().Load();
  kernel.Get<ChestTablesLoader>().Load();
  kernel.Get<TriviaDefineTable>().Load();
  kernel.Get<SpecialSignTable>().Load();
  // From here on the models take packages built in place, as an answer would bring them. This one
  // comes straight from the local server's code, called as a plain function.
  kernel.Get<GetGameSystemDefineProtocolModel>().SetPackage({devserver::SystemDefine()});
  // One hero is in the package, owned, at level 2 with 3 experience; a test that needs more heroes
  // sets a package of its own.
  kernel.Get<GetPlayerAllHeroesInfoLocalModel>().SetPackage(
      {.HeroStates = {{.HeroID = 10011, .Owned = true, .Lv = 2, .CurrentExp = 3}}});
  // The three caps differ, so a wrong cap in a result shows which currency it was taken from.
  kernel.Get<CurrencyDefineProtocolModel>().SetPackage(
      {.MaxMateria = 1000, .MaxHonorCoin = 5000, .MaxCountryEventCoin = 500});
  // The player's state and the effect's definition below share this id, so they stay matched if
  // the number changes.
  const ArcaneIDType arcane{2};
  kernel.Get<ArcaneLocalModel>().RecordArcaneStatesFromProtocol({{arcane, 1, 3, true}});
  // Defined for level 1 alone; a test of a higher level has to set its own definitions.
  kernel.Get<GetArcaneEffectDefineProtocolModel>().SetDefines({{.ArcaneID = arcane, .Level = 1}});
}

}  // namespace zandrel
