// Draws a text layout as quads whose pictures lie in the shared atlas, rasterised for the window's pixels.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace zandrel {

class Mesh;
struct TextLayout;

struct TextPaint {
  Color Fill;
  std::optional<Color> BottomFill;
  float OutlineWidth = 0;
  Color OutlineColor = Color::FromRgb(0x0b0d20);
  Vec2 ShadowOffset;
  Color ShadowColor{0, 0, 0, 0.55f};
};

// `corner` is where the layout's top left corner goes.
void PaintText(const TextLayout& layout, const TextPaint& paint, Vec2 corner, float pixelScale, Mesh& mesh);

}  // namespace zandrel
