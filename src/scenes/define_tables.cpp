#include "scenes/define_tables.h"
#include "framework/localization/language.h"

#include "app/model/arena_tables.h"
#include "app/model/trivia.h"
#include "battle/model/poker_rules.h"
#include "boosts/model/boost_model_module.h"
#include "chat/model/chat_contents.h"
#include "heroes/model/hero_model_module.h"
#include "lobby/model/player_levels.h"
#include "rewards/model/chest_parser.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"
#include "scenes/scene_services.h"
#include "store/model/chest_block_list.h"
#include "store/model/goods_names.h"

namespace zandrel {

// The texts and the web addresses come first, with the scene's common set-up.
void LoadCoreTables() {
  Get<HeroTablesLoader>().Load();
  Get<PlayerLvlInformationTable>().Load();
  Get<ArenaAllDefinesLoader>().Load();
  Get<QuestTablesLoader>().Load();
  Get<BoostTablesLoader>().LoadMastery();
  Get<BoostTablesLoader>().LoadArcanes();
  // The playground's texts: when PlaygroundModeLocalizationTable is first used.
  Get<ChestTablesLoader>().Load();
  Get<BoostTablesLoader>().LoadRunes();
  Get<LocalizationStoreGoodsNameTable>().LoadLocalization(LanguageSetting::GetLocalizationRootPath() +
                                                          "/Store/LocalizationStoreGoodsName.csv");
  Get<PokerRulesDefineTable>().Load();
  // The rank classes' additions and win rates: when a battle first uses them.
  Get<TriviaDefineTable>().Load();
  Get<BattleChatMsgDefineTable>().LoadLocalization();
  Get<ChestProbabilityBlockListTable>().Load(ShippedDataPath("Store/ChestProbabilityBlockList.csv"));
  Get<EventQuestDefineLocalizationTable>().LoadShipped();
  Get<EventQuestTitleLocalizationTable>().LoadShipped();
  Get<SpecialSignTable>().Load();
}

}  // namespace zandrel
