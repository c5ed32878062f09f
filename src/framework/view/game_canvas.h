// A scene's canvases and cameras. Each is named by a tag type, and made when it is first asked for.
#pragma once

#include <vector>

#include "engine/base/handle.h"
#include "engine/scene/canvas.h"
#include "framework/inject/kernel.h"
#include "framework/view/view.h"

namespace zandrel {

struct LobbyStaticCanvasCameraAttr;

// Its views stack in the order in which they were bound, whichever is shown first.
class GameCanvas : public UIViewBase {
 public:
  void AddViewToCanvas(Object& view, int siblingIndex);
  void SetSortingOrder(int order);

 private:
  struct Placed {
    Handle<Object> View;
    int SiblingIndex;
  };
  std::vector<Placed> placed_;
};

// The lobby's canvases that must not show through a battle.
class CloseOnEnterBattleCanvasContainer {
 public:
  static constexpr bool kAutoBind = true;

  void AddToCloseCanvas(GameCanvas& canvas) { canvases_.emplace_back(canvas); }
  void Close();
  void Open();

 private:
  std::vector<Handle<GameCanvas>> canvases_;
};

enum class InBattle { Stays, Closes };

namespace detail {
Camera& CreateCamera(TypeKey tag, int depth);
GameCanvas& CreateCanvas(TypeKey tag, Camera& camera, int sortingOrder, InBattle inBattle);
int NextSortingOrder(Kernel& kernel);
}  // namespace detail

// The canvases of a deeper camera cover those of the others, whatever their sorting orders.
template <class CameraTag>
void BindToCamera(Kernel& kernel, int depth = 0) {
  kernel.BindSceneObject<Camera, CameraTag>(
      [depth]() -> Camera& { return detail::CreateCamera(TypeKey::Of<CameraTag>(), depth); });
}

// `Inject<GameCanvas, CanvasTag>` then gives a canvas that covers those bound before it.
template <class CanvasTag, class CameraTag = LobbyStaticCanvasCameraAttr>
void BindToCanvas(Kernel& kernel, InBattle inBattle = InBattle::Stays) {
  kernel.BindSceneObject<GameCanvas, CanvasTag>(
      [&kernel, inBattle, order = detail::NextSortingOrder(kernel)]() -> GameCanvas& {
        return detail::CreateCanvas(TypeKey::Of<CanvasTag>(), kernel.Get<Camera, CameraTag>(), order, inBattle);
      });
}

}  // namespace zandrel
