// Reads <Clip> elements, and keeps the theme's shared clips.
#pragma once

#include <string_view>

#include "engine/animation/clip.h"

namespace zandrel {

class AttributeReader;

// Null if the theme has none of that name. It lives as long as the program.
const AnimationClip* FindSharedClip(std::string_view name);

// The states of a widget, from its `clips` attribute and its <Clip> children; a later one replaces its namesake.
ClipList ReadStates(AttributeReader& widget);

}  // namespace zandrel
