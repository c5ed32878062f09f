// What each element of a template (<Text>, <Image>, <Button>...) makes, and which attributes it takes.
#pragma once

#include "engine/assets/blueprint.h"

namespace zandrel {

class Sprite;
class Value;

// Adds the children that a widget needs and its author may leave out, such as a scroll view's content.
void AddImpliedParts(Element& element);

// The step that gives an object the element's widget. Fails for an unknown element.
BuildStep ReadWidget(AttributeReader& attributes);

// Fails for a sprite that doesn't exist.
Sprite ReadSprite(const Value& key);

}  // namespace zandrel
