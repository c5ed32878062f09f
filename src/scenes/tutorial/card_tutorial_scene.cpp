/*
 * Plays a scripted round over the reduced lobby, with the tutorial's views on a canvas between the
 * lobby and the dialogs. Set-up prepares the lobby, the tutorial's tables and the round before it
 * requests the player data. At the end of that flow StartTutorial hides the lobby's pieces and
 * starts the first step. The scene's own update does no more than drive the shared lobby.
 */
#include "scenes/tutorial/card_tutorial_scene.h"

#include "app/widgets/loading_page.h"
#include "battle/room/battle_modules.h"
#include "battle/scripted_round_facade.h"
#include "battle/scripted_round_module.h"
#include "battle/widgets/deploy_card_tutorial_view.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "lobby/currency_bar_facade.h"
#include "lobby/lower_bar_menu_facade.h"
#include "lobby/player_info_bar_facade.h"
#include "scenes/scene_services.h"
#include "scenes/tutorial/tutorial_lobby.h"
#include "store/chests/chest_facade.h"
#include "tutorial/card/card_tutorial_facade.h"
#include "tutorial/card/card_tutorial_module.h"
#include "tutorial/card/long_press.h"
#include "tutorial/framework/tutorial_module.h"
#include "tutorial/lobby/lobby_tutorial_facade.h"

namespace zandrel {

// Declared but never defined: the tags serve only as template arguments that tell this canvas and
// its camera from the others.
struct CardTutorialTopCanvasAttr;
struct CardTutorialTopCameraAttr;

namespace {

void TopCanvasModule(Kernel& kernel) {
  constexpr int kCameraDepth = 2;  // Over the lobby and the battle, under the dialogs.
  BindToCamera<CardTutorialTopCameraAttr>(kernel, kCameraDepth);
  BindToCanvas<CardTutorialTopCanvasAttr, CardTutorialTopCameraAttr>(kernel);
}

constexpr SceneInjectModule kModules[] = {TutorialSceneModules, BattleModules, ScriptedRoundModule, CardTutorialModule,
                                          TopCanvasModule};

void PlaceTutorialViews() {
  Object& canvas = Get<GameCanvas, CardTutorialTopCanvasAttr>().GetObject();
  PlaceTutorialSpots(canvas);
  PlaceView(Get<TutorialLongPressHeroView>(), canvas);
  PlaceTutorialDialogs(canvas);
}

// The lobby's pieces wait for their steps.
void StartTutorial() {
  Get<ChestFacade>().ClosePanel();
  Get<LobbyTutorialFacade>().ClosePanel();
  Get<CurrencyBarFacade>().Hide();
  Get<LowerBarMenuFacade>().Hide();
  Get<PlayerInfoBarFacade>().Hide();
  Get<CardTutorialFacade>().StartTutorial();
  // The loading page goes last, so that it still covers the screen while the lobby's pieces are
  // hidden and the tutorial starts.
  Get<CheckLoginDataPagePresenter>().Hide();
}

class CardTutorialLoop : public ISceneLoop {
 public:
  void SetUp() override {
    TutorialLobbySetter::SetUp();
    Get<CardTutorialFacade>().LoadTables();
    Get<ScriptedRoundFacade>().SetUp();
    Get<DeployCardTutorialView>().SetUp();
    PlaceTutorialViews();

    auto& requests = Get<TutorialProtocolSender>();
    // Registered before the flow starts, and after all that StartTutorial uses has been set up.
    // This scene sends the shared steps alone.
    requests.RegisterOnFlowEndEvent(StartTutorial);
    requests.StartFlow(TutorialLobbySetter::PlayerDataSteps(), TutorialLobbySetter::CachedDefines());
  }

  void OnUpdate(float deltaTime) override { TutorialLobbySetter::OnUpdate(deltaTime); }
};

}  // namespace

void BuildCardTutorialScene() { ComposeScene<CardTutorialLoop>(kModules); }

}  // namespace zandrel
