/*
 * Collects shapes as textured quads with premultiplied byte colours; rectangles and triangles all
 * end in AddQuad, which also grows the bounds.
 */
#include "engine/render/mesh.h"

namespace zandrel {
namespace {

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Red 1 at alpha 0.5 gives 128 in red and alpha. Additive keeps the red but stores alpha 0, so
// blending adds it to an undimmed background.
Pixel Premultiplied(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

}  // namespace

Color WithoutHue(Color color) {
  const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  return {luma, luma, luma, color.a};
}

void Mesh::AddRect(const Rect& rect, const AtlasRegion& region, Color color) {
  AddGradientRect(rect, region, color, color);
}

void Mesh::AddGradientRect(const Rect& rect, const AtlasRegion& region, Color top, Color bottom) {
  AddQuad(region, {rect.min, {0, 0}, bottom}, {{rect.max.x, rect.min.y}, {1, 0}, bottom}, {rect.max, {1, 1}, top},
          {{rect.min.x, rect.max.y}, {0, 1}, top});
}

void Mesh::AddQuad(const AtlasRegion& region, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
  // Clear leaves the old bounds, so the first quad restarts them at its own corner.
  if (quads_.empty()) bounds_ = {a.Position, a.Position};
  const auto vertex = [&](const Corner& corner) {
    bounds_ = {{std::min(bounds_.min.x, corner.Position.x), std::min(bounds_.min.y, corner.Position.y)},
               {std::max(bounds_.max.x, corner.Position.x), std::max(bounds_.max.y, corner.Position.y)}};
    return Vertex{corner.Position, region.Uv(corner.Fraction), Premultiplied(corner.Color, blend_)};
  };
  quads_.push_back({{vertex(a), vertex(b), vertex(c), vertex(d)}, region.Page});
}

void Mesh::AddTriangle(const AtlasRegion& region, const Corner& a, const Corner& b, const Corner& c) {
  AddQuad(region, a, b, c, c);
}

void Mesh::Clear() {
  quads_.clear();
  blend_ = Blend::Normal;
}

// Luma is linear, so it works on premultiplied colours as they are, and alpha stays. Opaque red
// gives 0.299 * 0.7 = 0.2093, stored as 53. A second call would dim again.
void Mesh::MakeGrey() {
  constexpr float kDimming = 0.7f;  // Grey gold would be the brightest thing on a dark screen.
  for (Quad& quad : quads_) {
    for (Vertex& vertex : quad.Corners) {
      Pixel& color = vertex.Color;
      color.R = color.G = color.B =
          ToByte(WithoutHue({color.R / 255.0f, color.G / 255.0f, color.B / 255.0f}).r * kDimming);
    }
  }
}

}  // namespace zandrel
