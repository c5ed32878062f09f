/*
 * Makes canvases and cameras as scene objects and keeps each canvas's views in the order of their
 * sibling indices, even when they are created in another order. Canvases marked as closing in
 * battle are also collected in one container, which hides or shows them together.
 */
#include "framework/view/game_canvas.h"

#include <algorithm>

#include "framework/text/strings.h"

namespace zandrel {
namespace {

struct CanvasCounter {
  static constexpr bool kAutoBind = true;
  int count = 0;
};

Object& CreateNamedAfter(TypeKey tag) { return Object::Create(Replace(tag.Name(), "Attr", "")); }

}  // namespace

void GameCanvas::AddViewToCanvas(Object& view, int siblingIndex) {
  view.SetParent(&GetObject());
  // Entries whose view is gone or has moved to another parent must go first, because the view
  // found below is dereferenced for its place among the children.
  std::erase_if(placed_,
                [this](const Placed& placed) { return !placed.View || placed.View->Parent() != &GetObject(); });
  // The list stays sorted by index. With 1, 4 and 7 placed, a view of index 5 takes the place of 7
  // and pushes it forward; one of index 9 stays where SetParent put it.
  const auto above = std::ranges::upper_bound(placed_, siblingIndex, {}, &Placed::SiblingIndex);
  if (above != placed_.end()) view.SetSiblingIndex(above->View->SiblingIndex());
  placed_.insert(above, {view, siblingIndex});
}

void GameCanvas::SetSortingOrder(int order) { GetObject().Get<Canvas>()->SetSortingOrder(order); }

void CloseOnEnterBattleCanvasContainer::Close() {
  for (const auto& canvas : canvases_) canvas->Hide();
}

void CloseOnEnterBattleCanvasContainer::Open() {
  for (const auto& canvas : canvases_) canvas->Show();
}

Camera& detail::CreateCamera(TypeKey tag, int depth) {
  Camera& camera = CreateNamedAfter(tag).Add<Camera>();
  camera.SetDepth(depth);
  return camera;
}

GameCanvas& detail::CreateCanvas(TypeKey tag, Camera& camera, int sortingOrder, InBattle inBattle) {
  Object& object = CreateNamedAfter(tag);
  object.Add<Canvas>().SetCamera(&camera);
  GameCanvas& canvas = object.Add<GameCanvas>();
  canvas.SetSortingOrder(sortingOrder);
  if (inBattle == InBattle::Closes) Inject<CloseOnEnterBattleCanvasContainer>()->AddToCloseCanvas(canvas);
  return canvas;
}

// BindToCanvas calls this while binding, not when the canvas is made, so orders run 0, 1, 2 in
// binding order.
int detail::NextSortingOrder(Kernel& kernel) { return kernel.Get<CanvasCounter>().count++; }

}  // namespace zandrel
