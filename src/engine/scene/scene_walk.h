// What an object inherits from its ancestors, for the walks that draw the tree and hit-test it.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/stage.h"

namespace zandrel {

class Object;

struct WalkState {
  Affine ToWorld;
  Rect Local;
  // What the object draws and catches pointers in: larger than Local if it bleeds. Its children keep to Local.
  Rect Shape;
  // World space. What the object itself is cut to, and what its children are.
  Rect Clip = kStageRect;
  Rect ChildClip = kStageRect;
  Color Tint;
  // Something other than the stage clips the children, so they can't bleed.
  bool Confined = false;
  bool Greyed = false;
  bool Touchable = true;

  // The state of any object, worked out from its root down.
  static WalkState Of(const Object& object, const Stage& stage);
  // The state of a child of the object whose state this is.
  WalkState Enter(const Object& child, const Stage& stage) const;
};

// Whether a walk goes on into this child: an enabled canvas is walked in its own turn.
bool IsWalkedWithParent(const Object& child);

}  // namespace zandrel
