// The scene "battle-room": the battle side alone, without a lobby. Its loop is set up once and ticked in every frame;
// it enters no battle of its own, so a battle runs only when something calls the loop's entry.
#include "app/app_module.h"
#include "battle/room/battle_modules.h"
#include "battle/room/game_loop.h"
#include "battle/room/stage/load_battle_scene_facade.h"
#include "boosts/model/boost_model_module.h"
#include "decks/deck_module.h"
#include "decks/model/deck_steps.h"
#include "driver/extension.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "heroes/model/hero_model_module.h"
#include "modes/arena/model/arena_model_module.h"
#include "rewards/award_module.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"
#include "rewards/model/reward_model_module.h"
#include "scenes/common_modules.h"
#include "scenes/define_tables.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "store/store_model_module.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"

namespace zandrel {
namespace {

class BattleRoomSceneLoop : public ISceneLoop {
 public:
  void SetUp() override {
    common_->SetUp();
    LoadCoreTables();
    // The battle's views are set up where they are placed, before anything uses them.
    battleScene_->BuildObject();
    common_->SetUpSystemViews(systemCanvas_->GetObject());
    gameLoop_->SetUp();
  }

  void OnUpdate(float deltaTime) override {
    common_->OnUpdate(deltaTime);
    gameLoop_->OnUpdate(deltaTime);
  }

 private:
  Inject<CommonSetter> common_;
  Inject<LoadBattleSceneFacade> battleScene_;
  Inject<GameCanvas, LobbySystemCanvasAttr> systemCanvas_;
  Inject<GameLoop> gameLoop_;
};

// The battle's modules, and the game data and services that they ask for.
constexpr SceneInjectModule kModules[] = {CommonModules,     TouchModule,      HeroModelModule,       DeckModule,
                                          BoostModelModule,  SkinModelModule,  StoreModelModule,      AwardModule,
                                          ArenaModelModule,  QuestModelModule, EventQuestModelModule, TriviaModule,
                                          SpecialSignModule, BattleModules};

void Build() { ComposeScene<BattleRoomSceneLoop>(kModules); }

const bool kIsRegistered = RegisterTestScene("battle-room", Build);

}  // namespace
}  // namespace zandrel
