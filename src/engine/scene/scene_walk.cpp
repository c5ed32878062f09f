/*
 * Works out what an object takes over from its ancestors: its place in the world, clip, tint and
 * flags. Enter makes one step from a parent's state to a child's; Of recurses up to the root and
 * applies Enter on the way back down.
 */
#include "engine/scene/scene_walk.h"

#include "engine/scene/canvas.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {
bool HasEnabledCanvas(const Object& object) { return object.OwnCanvas() && object.OwnCanvas()->IsEnabled(); }
}  // namespace

WalkState WalkState::Of(const Object& object, const Stage& stage) {
  WalkState outer = object.Parent() ? Of(*object.Parent(), stage) : WalkState{};
  // An enabled canvas drops its ancestors' clip and may bleed again, but still takes over their
  // transform, tint and greying.
  if (HasEnabledCanvas(object)) {
    outer.ChildClip = kStageRect;
    outer.Confined = false;
  }
  return outer.Enter(object, stage);
}

WalkState WalkState::Enter(const Object& child, const Stage& stage) const {
  const RectTransform::Placement placement = child.Rect().PlaceIn(Local);
  const bool bleeds = child.Rect().GetSizing().Bleed && !Confined;
  const Rect clip = bleeds ? stage.WindowRect() : ChildClip;
  const Vec2 margin = bleeds ? stage.Margin() : Vec2{};
  WalkState state{.ToWorld = ToWorld * placement.ToParent,
                  .Local = placement.Local,
                  .Shape = {placement.Local.min - margin, placement.Local.max + margin},
                  .Clip = clip,
                  .ChildClip = clip,
                  .Tint = Tint * child.Tint(),
                  .Confined = Confined || child.ClipsChildren(),
                  .Greyed = Greyed || child.IsGreyed(),
                  .Touchable = Touchable && child.IsTouchable()};
  state.Tint.a *= child.Alpha();
  // Cut to Local, not to Shape, and for the children only; a rotated object clips them to its
  // upright box.
  if (child.ClipsChildren()) state.ChildClip = clip.Intersect(BoxAround(state.Local, state.ToWorld));
  return state;
}

bool IsWalkedWithParent(const Object& child) { return child.IsActive() && !HasEnabledCanvas(child); }

}  // namespace zandrel
