/*
 * Builds, sets up and updates the lobby that the two tutorial scenes share. A scene lists
 * TutorialSceneModules among its modules, calls SetUp before it places views of its own, and then
 * passes the two lists of commands made here to its protocol sender. SetUp goes from tables to
 * default data, canvases and the loading page, and ends with the features. From then on the scene
 * has to call OnUpdate itself, as the features get their time from there.
 */
#include "scenes/tutorial/tutorial_lobby.h"

#include "app/app_module.h"
#include "app/model/account_default_data.h"
#include "app/model/account_steps.h"
#include "app/model/arena_standing.h"
#include "app/model/game_system_define.h"
#include "app/model/server_time.h"
#include "app/widgets/loading_page.h"
#include "boosts/model/arcane_tables.h"
#include "boosts/model/boost_model_module.h"
#include "boosts/model/player_arcanes.h"
#include "decks/deck_module.h"
#include "decks/main_hero_bag_facade.h"
#include "decks/model/deck_states.h"
#include "decks/model/deck_steps.h"
#include "framework/framework_modules.h"
#include "framework/view/game_canvas.h"
#include "heroes/hero_card_detail_facade.h"
#include "heroes/hero_module.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_model_module.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/player_heroes.h"
#include "lobby/bars/bar_views.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lobby_modules.h"
#include "lobby/lower_bar_menu_facade.h"
#include "modes/arena/model/arena_model_module.h"
#include "rewards/award_module.h"
#include "rewards/claim_flow_facade.h"
#include "rewards/claim_flow_module.h"
#include "rewards/model/event_quests.h"
#include "rewards/model/quests.h"
#include "rewards/model/reward_model_module.h"
#include "scenes/common_modules.h"
#include "scenes/define_tables.h"
#include "scenes/scene_services.h"
#include "skins/model/skin_lookups.h"
#include "skins/model/skin_model_module.h"
#include "store/chests/chest_facade.h"
#include "store/chests/chest_module.h"
#include "store/chests/chest_row.h"
#include "store/store_model_module.h"
#include "tutorial/framework/handler.h"
#include "tutorial/framework/texts.h"
#include "tutorial/framework/tutorial_module.h"
#include "tutorial/lobby/lobby_tutorial.h"
#include "tutorial/lobby/lobby_tutorial_module.h"
#include "ui/pages/scrolling_screen_presenter.h"
#include "ui/pages/scrolling_screen_views.h"
#include "ui/screen/screen_animator.h"
#include "ui/screen/screen_modules.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

// clang-format off
constexpr SceneInjectModule kModules[] = {
    CommonModules,
    EventTriggerModule,
    TouchModule,
    ScreenModule,
    HeroModelModule,
    HeroModule,
    DeckModule,
    MainHeroBagModule,
    PlayerModifyNameModule,
    BoostModelModule,
    SkinModelModule,
    StoreModelModule,
    ChestModule,
    AwardModule,
    ClaimRewardPerformanceModule,
    ArenaModelModule,
    QuestModelModule,
    EventQuestModelModule,
    LobbyBarsModule,
    TriviaModule,
    SpecialSignModule,
    TutorialLobbyModule,
    TutorialModule,
};
// clang-format on

void BuildLobby(Object& canvas) {
  // The bag and the lobby hang on slots of the scrolling pages. The bars are placed on the canvas
  // itself, after the pages, and so do not move with them.
  auto& pages = Get<ScrollingStaticScreenView>();
  PlaceView(pages, canvas);
  Object& bag = pages.Slot(ScrollScreenSlotType::Bag);
  // Each backdrop goes into its slot before the page's content, so that the content comes after it
  // and is not covered.
  Instantiate("lobby/backdrops/bag", &bag);
  Get<MainHeroBagFacade>().PlaceOn(bag);
  Object& lobby = pages.Slot(ScrollScreenSlotType::Lobby);
  Instantiate("lobby/backdrops/lobby", &lobby);
  PlaceView(Get<LobbyTutorialView>(), lobby);
  PlaceView(Get<ChestView>(), lobby);

  PlaceView(Get<LowerMenuBarView>(), canvas);
  PlaceView(Get<PlayerInfoBarView>(), canvas);
  PlaceView(Get<CurrencyBarView>(), canvas);
}

void BuildSystemCanvas(Object& canvas) {
  // The scrolling view, the block and the boundary are placed first, and the common system views
  // follow them on the same canvas.
  PlaceView(Get<ScrollingSystemScreenView>(), canvas);
  PlaceView(Get<ScrollingBlockView>(), canvas);
  PlaceView(Get<CanvasBoundaryView>(), canvas);
  Get<CommonSetter>().SetUpSystemViews(canvas);
}

// No tutorial lets the player swipe, so nothing needs to stop the pages while it is open.
void BuildCanvases() {
  auto& pages = Get<ScrollingScreenPresenter>();
  // The presenter has its camera before it is set up, and is forced through one update before
  // BuildLobby fills the slots of the pages.
  pages.SetCamera(Get<Camera, LobbyStaticCanvasCameraAttr>());
  pages.SetUp();
  pages.ForceUpdateAfterSetUp();
  BuildLobby(Get<GameCanvas, LobbyStaticCanvasAttr>().GetObject());
  BuildSystemCanvas(Get<GameCanvas, LobbySystemCanvasAttr>().GetObject());
}

}  // namespace

void TutorialSceneModules(Kernel& kernel) {
  // The modules bind into the one kernel in the order of the list, the common modules first, so an
  // entry's place decides when it binds.
  for (const SceneInjectModule load : kModules) load(kernel);
}

void TutorialLobbySetter::SetUp() {
  Get<CommonSetter>().SetUp();
  Get<TutorialParser>().LoadLocalization();
  LoadCoreTables();
  // The default data are written once the core tables are in, and before any canvas is built.
  Get<AccountDefaultDataCreator>().WriteDefaultDataInTxtModels();
  BuildCanvases();
  // Shown before the features are set up and before the scene requests its data. Nothing in this
  // class hides it again: the card tutorial does so at the end of its StartTutorial.
  Get<CheckLoginDataPagePresenter>().Show();

  // The features are set up only after BuildCanvases, when their views already stand on the
  // canvases.
  Get<ChestFacade>().SetUp();
  Get<MainHeroBagFacade>().SetUp();
  Get<LowerBarMenuFacade>().SetUp();
  Get<HeroCardDetailFacade>().SetUp();
  Get<ControlClaimRewardPerformanceFlowFacade>().SetUp();
}

void TutorialLobbySetter::OnUpdate(float deltaTime) {
  // What the running step changes here, the features below see within the same update; moved to
  // the end, it would reach them one update later.
  Get<TutorialHandler>().OnUpdate(deltaTime);
  Get<ChestFacade>().OnUpdate(deltaTime);
  Get<MainHeroBagFacade>().OnUpdate();
  Get<HeroCardDetailFacade>().OnUpdate(deltaTime);
  Get<ScreenSetter>().OnUpdate(deltaTime);
  Get<DelayQueueEventTrigger>().OnUpdate(deltaTime);
  Get<ControlClaimRewardPerformanceFlowFacade>().OnUpdate(deltaTime);
  Get<CurrencyBarFacade>().OnUpdate(deltaTime);
  Get<CommonSetter>().OnUpdate(deltaTime);
}

// Both scenes pass this list to StartFlow unchanged, beside their steps. The pointers lead to
// injected commands, so the list owns none of them, and the commands have to outlive the flow.
TutorialProtocolSender::Defines TutorialLobbySetter::CachedDefines() {
  // clang-format off
  return {
      &Get<GetHeroAchievementDefinePersistentQueueCommand>(),
      &Get<GetHeroAchievementActiveDefinePersistentQueueCommand>(),
      &Get<GetHeroSkillDefineQueueCommand>(),
      &Get<GetHeroSkillEffectDefineQueueCommand>(),
      &Get<GetArcaneEffectDefineQueueCommand>(),
  };
  // clang-format on
}

// The server's time and the game system's defines stand at the head, before the heroes, the decks,
// the arcanes and the achievements. A read that only one scene needs belongs in that scene's own
// list, since whatever is added here is requested by both.
TutorialProtocolSender::Steps TutorialLobbySetter::PlayerDataSteps() {
  // clang-format off
  return {
      &Get<GetServerTimeQueueCommand>(),
      &Get<GetGameSystemDefineQueueCommand>(),
      &Get<GetPlayerAllHeroesInfoQueueCommand>(),
      &Get<GetLobbyHeroQueueCommand>(),
      &Get<GetPlayerNameQueueCommand>(),
      &Get<GetCurrentDeckInfoQueueCommand>(),
      &Get<GetDeckQueueCommand>(),
      &Get<GetPlayerDeckStatesQueueCommand>(),
      &Get<GetPlayerAllArcanesInfoQueueCommand>(),
      &Get<GetArenaRankQueueCommand>(),
      &Get<GetHeroAchievementInfoQueueCommand>(),
  };
  // clang-format on
}

}  // namespace zandrel
