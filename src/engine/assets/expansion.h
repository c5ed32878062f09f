// Resolves the shorthand of a template: styles, used templates, parameters, overrides, slots, conditions and repeats.
#pragma once

#include "engine/assets/element.h"

namespace zandrel {

// The tree that `root` stands for: only widgets with their final attributes, and their clips, fields and lists.
Element Expand(const Element& root);

}  // namespace zandrel
