#include "battle/room/battle_room_module.h"

#include "battle/model/view_tags.h"
#include "battle/room/stage/load_battle_scene_facade.h"
#include "framework/view/view_bindings.h"
#include "ui/screen/screen_views.h"

namespace zandrel {
namespace {

constexpr int kCameraDepth = 1;  // Over the lobby, under the dialogs.
constexpr int kSortingOrder = 5;

void BindCanvas(Kernel& kernel) {
  BindToCamera<BattleCanvasCameraTag>(kernel, kCameraDepth);
  kernel.BindSceneObject<GameCanvas, BattleCanvasTag>([&kernel]() -> GameCanvas& {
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
  BindToTemplate<BlackBoundaryView, BattleBlackBoundary>(kernel, "ui/screen/black_boundary");
  kernel.BindEach<LoadBattleSceneFacade>();
}

}  // namespace zandrel
