#include "battle/model/poker_rules.h"
#include "boosts/model/boost_model_module.h"
#include "heroes/model/hero_model_module.h"
#include "lobby/model/player_levels.h"
#include "lobby/model/trivia.h"
#include "modes/arena/model/arena_tables.h"
#include "scenes/main/loading.h"
#include "scenes/scene_services.h"
#include "social/model/chat_contents.h"
#include "store/model/chest_parser.h"

namespace zandrel {

void GameDefineSetter::SetUp() {
  Get<HeroTablesLoader>().Load();
  Get<PlayerLvlInformationTable>().Load();
  Get<ArenaAllDefinesLoader>().Load();
  // TODO(rewards): the quests' tables
  Get<BoostTablesLoader>().LoadMastery();
  Get<BoostTablesLoader>().LoadArcanes();
  Get<ChestTablesLoader>().Load();
  Get<BoostTablesLoader>().LoadRunes();
  // TODO(store): the names of the store's goods
  Get<PokerRulesDefineTable>().Load();
  Get<TriviaDefineTable>().Load();
  Get<BattleChatMsgDefineTable>().LoadLocalization();
  // TODO(store): the block list of chest probabilities
  // TODO(modes): the contest's rules
  // TODO(modes): the country event's rules
  // TODO(rewards): the event quests' texts and titles
  // TODO(modes): the box lottery's titles
  Get<SpecialSignTable>().Load();
}

}  // namespace zandrel
