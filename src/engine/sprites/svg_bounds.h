// The bounds that a vector picture keeps before it is rasterised. SDL_image's rasteriser trusts what it reads: a
// coordinate far outside the picture overflows its sums, and a gradient over it then looks its colours up far outside
// their table; dashes too fine for a long path keep it busy for minutes. Shipped, downloaded and cached pictures all
// come here.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace zandrel {

// The picture's own size, from its width and height or else its view box. Zero for anything but an SVG, and for one
// that could reach too far, hold too much or dash too finely when rasterised at up to `mostSide` pixels a side.
Vec2 BoundedSvgSize(std::string_view svg, int mostSide);

}  // namespace zandrel
