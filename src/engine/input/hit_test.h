// Which object lies under a point, and what can be seen of an object.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace zandrel {

class Object;

// The frontmost object that stops a pointer at that world position, or null.
Object* HitTest(Vec2 world);

// The object that a press on `hit` goes to: itself or an ancestor. Null if nothing takes it.
Object* PressTarget(Object* hit);

// The part of the object's world box that clipping and the stage leave. Nothing if it is inactive, wholly transparent
// or on no visible canvas. Other objects may still cover it.
std::optional<Rect> VisibleRect(const Object& object);

}  // namespace zandrel
