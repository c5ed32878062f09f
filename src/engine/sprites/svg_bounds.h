// The bounds that a vector picture keeps before it is rasterised. SDL_image's rasteriser trusts what it reads: a
// coordinate far outside the picture overflows its sums, and a gradient over it then looks its colours up far outside
// their table; a gradient of one stop is read past its end, and one whose transform is nearly singular places its
// stops nowhere; dashes too fine for a long path keep it busy for minutes. Every shipped picture comes here as the
// content is built, and again when the game reads it.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace zandrel {

// The picture's own size, from its width and height or else its view box. Zero for anything but an SVG, and for one
// that could reach too far, hold too much, dash too finely or misplace a gradient's stops when rasterised at up to
// `mostSide` pixels a side.
Vec2 BoundedSvgSize(std::string_view svg, int mostSide);

}  // namespace zandrel
