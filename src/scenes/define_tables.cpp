#include "scenes/define_tables.h"

#include "battle/model/poker_rules.h"
#include "boosts/model/boost_model_module.h"
#include "heroes/model/hero_model_module.h"
#include "lobby/model/player_levels.h"
#include "lobby/model/trivia.h"
#include "modes/arena/model/arena_tables.h"
#include "scenes/scene_services.h"
#include "social/model/chat_contents.h"
#include "store/model/chest_parser.h"

namespace zandrel {

void LoadCoreTables() {
  Get<HeroTablesLoader>().Load();
  Get<PlayerLvlInformationTable>().Load();
  Get<ArenaAllDefinesLoader>().Load();
  Get<BoostTablesLoader>().LoadMastery();
  Get<BoostTablesLoader>().LoadArcanes();
  Get<ChestTablesLoader>().Load();
  Get<BoostTablesLoader>().LoadRunes();
  Get<PokerRulesDefineTable>().Load();
  Get<TriviaDefineTable>().Load();
  Get<BattleChatMsgDefineTable>().LoadLocalization();
  Get<SpecialSignTable>().Load();
}

}  // namespace zandrel
