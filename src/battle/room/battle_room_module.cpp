/*
 * Binds the classes and views of the battle room to the kernel, grouped by what a scene may want
 * to carry. The groups lean on each other: the room's facade injects the loop from
 * BattleSystemModule, whose main processor in turn injects the stranger handler, the link keeper
 * and the state checker from SearchOpponentModule. The functions only make bindings; the flow
 * between these classes starts with BattleRoomFacade.
 */
#include "battle/room/battle_room_module.h"

#include "battle/model/invite_cool_down.h"
#include "battle/model/view_tags.h"
#include "battle/room/battle_main_processor.h"
#include "battle/room/battle_room_facade.h"
#include "battle/room/deck_selection/deck_selection_facade.h"
#include "battle/room/deck_selection/deck_selection_views.h"
#include "battle/room/ending/end_battle_game_facade.h"
#include "battle/room/enter_spectating_facade.h"
#include "battle/room/game_loop.h"
#include "battle/room/intro/intro_players_facade.h"
#include "battle/room/intro/intro_players_view.h"
#include "battle/room/replay_control/replay_control_facade.h"
#include "battle/room/replay_control/replay_control_views.h"
#include "battle/room/search/search_opponent_facade.h"
#include "battle/room/search/search_opponent_handlers.h"
#include "battle/room/search/search_panels.h"
#include "battle/room/stage/battle_background.h"
#include "battle/room/stage/battle_room_asset_key_preloader.h"
#include "battle/room/stage/battle_ui_shaker_view.h"
#include "battle/room/stage/load_battle_scene_facade.h"
#include "battle/room/surrender/surrender_button.h"
#include "battle/room/surrender/surrender_facade.h"
#include "battle/room/surrender/surrender_views.h"
#include "battle/widgets/game_result.h"
#include "battle/widgets/game_result_presenter.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

constexpr int kCameraDepth = 1;  // Over the lobby, under the dialogs.
// For the canvas, where kCameraDepth is for the camera that draws it.
constexpr int kSortingOrder = 5;

// BattleRoomFacade injects this camera and canvas by the same two tags and switches them together,
// so a changed tag has to change there as well.
void BindCanvas(Kernel& kernel) {
  BindToCamera<BattleCanvasCameraTag>(kernel, kCameraDepth);
  kernel.BindSceneObject<GameCanvas, BattleCanvasTag>([&kernel]() -> GameCanvas& {
    // The factory asks the kernel for the camera, so the camera's binding has to exist by the time
    // it runs. It also names the camera, which therefore has its name only once the canvas has
    // been made.
    Camera& camera = kernel.Get<Camera, BattleCanvasCameraTag>();
    camera.GetObject().SetName("BattleCanvasCamera");
    GameCanvas& canvas = detail::CreateCanvas(TypeKey::Of<BattleCanvasTag>(), camera, kSortingOrder, InBattle::Stays);
    canvas.GetObject().SetName("BattleCanvas");
    return canvas;
  });
}

}  // namespace

void EnterBattleRoomModule(Kernel& kernel) {
  BindCanvas(kernel);
  // The tag gives the battle a boundary binding of its own, apart from other bindings of the same
  // view type.
  BindToTemplate<BlackBoundaryView, BattleBlackBoundary>(kernel, "ui/screen/black_boundary");
  kernel.BindEach<LoadBattleSceneFacade, BattleRoomFacade, EnterLobbyDataBuilder>();
  kernel.BindEach<IntroPlayersFacade, IntroPlayersDisplayDataBuilder>();
  BindToTemplate<IntroPlayersView>(kernel, "battle/room/intro");
}

// The two views here go through an asset key factory, unlike the room's other views, which are
// bound to templates.
void SearchOpponentModule(Kernel& kernel) {
  kernel.BindEach<SearchOpponentFacade, BattleWithStrangerHandler, BattleWithFriendHandler, BattleStateChangeChecker,
                  SearchLinkKeeper, SearchOpponentPresenter, InviteBattleWaitingPanelPresenter,
                  LastTimeCancelInviteFriendBattleLocalModel>();
  BindToAssetKeyViewFactory<SearchOpponentView>(kernel, "battle/room/search");
  BindToAssetKeyViewFactory<InviteBattleWaitingPanelView>(kernel, "battle/room/invite_waiting");
}

// GameLoop needs the main processor and the preloader beside it: it forwards the room's calls to
// the first and hands the second to the link as a hook.
void BattleSystemModule(Kernel& kernel) {
  kernel.BindEach<GameLoop, BattleMainProcessor, BattleRoomAssetKeyPreloader, EnterSpectatingFacade>();

  kernel.BindEach<SurrenderFacade, SurrenderButtonPresenter>();
  BindToTemplate<SurrenderView>(kernel, "battle/room/surrender");
  // The tag is part of the binding's key, so an Inject has to name it to get this button. The
  // ending hides an outside and an inside button; this is the outside one.
  BindToTemplate<SurrenderButtonView, OutsideSurrenderButtonTag>(kernel, "battle/room/outside_surrender_button");

  // The facade injects the other two: the builder turns an award into display data, and the
  // presenter shows it.
  kernel.BindEach<EndBattleGameFacade, GameResultPresenter, GameResultDisplayDataBuilder>();
  BindToTemplate<GameResultView>(kernel, "battle/room/result");

  kernel.Bind<ReplayControlFacade>();
  BindToTemplate<ReplayControlView>(kernel, "battle/room/replay_control");
}

void DeckSelectionModule(Kernel& kernel) {
  kernel.Bind<DeckSelectionFacade>();
  BindToTemplate<DeckSelectionView>(kernel, "battle/room/deck_selection");
}

// EndBattleGameFacade injects the background presenter to show it behind a stronghold's result, so
// a scene with BattleSystemModule needs this module too.
void BattleStageModule(Kernel& kernel) {
  kernel.BindEach<BattleBackgroundPresenter, BattleBackgroundParser>();
  BindToTemplate<BattleUIShakerView>(kernel, "battle/room/shaker");
  BindToTemplate<BattleBackgroundView>(kernel, "battle/room/background");
}

}  // namespace zandrel
