/*
 * Walks the scene tree to find the object under a point and the part of an object that shows.
 * HitTest brings the layout up to date, then tries the visible canvases from last to first.
 * HitWithin descends each one, asking later children before earlier ones and all of them before
 * their parent. PressTarget climbs from a hit to the first object that takes presses.
 */
#include "engine/input/hit_test.h"

#include <algorithm>
#include <ranges>

#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_walk.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

bool StopsPointers(const Object& object) {
  const auto isTarget = [](const Graphic* graphic) { return graphic->IsEnabled() && graphic->IsRaycastTarget(); };
  return std::ranges::any_of(object.Graphics(), isTarget) ||
         std::ranges::any_of(object.InputHandlers(), &InputHandler::IsEnabled);
}

Object* HitWithin(Object& object, const WalkState& state, const Stage& stage, Vec2 point) {
  if (!state.Touchable || object.IsDestroyed()) return nullptr;
  // Children may lie outside their parent, so they are searched even where the parent itself is
  // missed, unless it clips them.
  if (!object.ClipsChildren() || state.ChildClip.Contains(point)) {
    for (Object* child : object.Children() | std::views::reverse) {
      if (!IsWalkedWithParent(*child)) continue;
      if (Object* hit = HitWithin(*child, state.Enter(*child, stage), stage, point)) return hit;
    }
  }
  // The point is taken back into the object's own space, where its shape is tested. A flattened
  // object must be ruled out first: its inverse sends every point to zero, which the shape may
  // well contain.
  const bool hit = StopsPointers(object) && state.Clip.Contains(point) && state.ToWorld.Determinant() != 0 &&
                   state.Shape.Contains(state.ToWorld.Inverse().Apply(point));
  return hit ? &object : nullptr;
}

bool IsOnVisibleCanvas(const Object& object) {
  // The nearest enabled canvas decides alone; a disabled one is passed over in favour of those
  // further up.
  if (const Canvas* canvas = object.OwnCanvas(); canvas && canvas->IsEnabled()) return canvas->IsVisible();
  return object.Parent() && IsOnVisibleCanvas(*object.Parent());
}

}  // namespace

Object* HitTest(Vec2 point) {
  World& world = World::Current();
  world.UpdateLayout();
  const Stage& stage = world.GetStage();
  for (const Canvas* canvas : world.VisibleCanvases() | std::views::reverse) {
    Object& root = canvas->GetObject();
    if (Object* hit = HitWithin(root, WalkState::Of(root, stage), stage, point)) return hit;
  }
  return nullptr;
}

Object* PressTarget(Object* hit) {
  while (hit && !Input::TakesPresses_(*hit)) hit = hit->Parent();
  return hit;
}

std::optional<Rect> VisibleRect(const Object& object) {
  if (!object.IsActiveInHierarchy() || !IsOnVisibleCanvas(object)) return std::nullopt;
  const WalkState state = WalkState::Of(object, World::Current().GetStage());
  const Rect shown = BoxAround(state.Local, state.ToWorld).Intersect(state.Clip);
  if (state.Tint.a <= 0 || shown.IsEmpty()) return std::nullopt;
  return shown;
}

}  // namespace zandrel
