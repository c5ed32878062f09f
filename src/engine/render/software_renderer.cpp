#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace zandrel {
namespace {

// Red, green, blue and alpha side by side, from 0 to 255.
using Channels = float __attribute__((vector_size(16)));

Channels Unpack(Pixel pixel) { return Channels{1.0f * pixel.R, 1.0f * pixel.G, 1.0f * pixel.B, 1.0f * pixel.A}; }

Pixel PackOpaque(Channels color) {
  const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(static_cast<int>(value), 0, 255)); };
  color += 0.5f;
  return {byte(color[0]), byte(color[1]), byte(color[2]), 255};
}

// `texel` counts from the centre of the first texel. The atlas's borders keep real samples off the page's rim.
Channels Sample(const Bitmap& page, Vec2 texel) {
  const float u = std::clamp(texel.x, 0.0f, page.Width - 1.01f);
  const float v = std::clamp(texel.y, 0.0f, page.Height - 1.01f);
  const int x = static_cast<int>(u);
  const int y = static_cast<int>(v);
  const Pixel* upper = page.Pixels.data() + y * page.Width + x;
  const Pixel* lower = upper + page.Width;
  if (upper[0] == upper[1] && upper[0] == lower[0] && upper[0] == lower[1]) return Unpack(upper[0]);
  const Channels top = Unpack(upper[0]) + (Unpack(upper[1]) - Unpack(upper[0])) * (u - x);
  const Channels bottom = Unpack(lower[0]) + (Unpack(lower[1]) - Unpack(lower[0])) * (u - x);
  return top + (bottom - top) * (v - y);
}

// A value that varies linearly over a triangle.
template <typename Value>
struct Gradient {
  Gradient(Value a, Value b, Value c, Vec2 ab, Vec2 ac, float area)
      : Start(a), PerX(((b - a) * ac.y - (c - a) * ab.y) / area), PerY(((c - a) * ab.x - (b - a) * ac.x) / area) {}
  Value At(Vec2 offset) const { return Start + PerX * offset.x + PerY * offset.y; }

  Value Start;
  Value PerX;
  Value PerY;
};

// Worked out from the upper end, so that two triangles that share the edge get the very same answer.
float EdgeX(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

// The first pixel whose centre isn't before `edge`.
int FirstPixel(float edge, int limit) {
  return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, 0.0f, static_cast<float>(limit))));
}

void DrawTriangle(Bitmap& target, const Bitmap& page, const Vertex& a, const Vertex& b, const Vertex& c) {
  constexpr float kLeastArea = 1e-6f;
  const Vec2 ab = b.Position - a.Position;
  const Vec2 ac = c.Position - a.Position;
  const float area = ab.x * ac.y - ab.y * ac.x;
  const Vec2 pageSize{static_cast<float>(page.Width), static_cast<float>(page.Height)};
  const auto texelOf = [&](const Vertex& vertex) { return vertex.Uv * pageSize - Vec2{0.5f, 0.5f}; };
  if (!(std::abs(area) > kLeastArea) || !std::isfinite((a.Uv + b.Uv + c.Uv).Length())) return;
  const Gradient<Vec2> texels(texelOf(a), texelOf(b), texelOf(c), ab, ac, area);
  const Gradient<Channels> tints(Unpack(a.Color) / 255, Unpack(b.Color) / 255, Unpack(c.Color) / 255, ab, ac, area);

  std::array corners{a.Position, b.Position, c.Position};
  std::ranges::sort(corners, {}, &Vec2::y);
  const auto [top, middle, bottom] = corners;
  for (int y = FirstPixel(top.y, target.Height), endY = FirstPixel(bottom.y, target.Height); y < endY; ++y) {
    const float centerY = y + 0.5f;
    const float longX = EdgeX(top, bottom, centerY);
    const float shortX = centerY < middle.y ? EdgeX(top, middle, centerY) : EdgeX(middle, bottom, centerY);
    const int firstX = FirstPixel(std::min(longX, shortX), target.Width);
    const int endX = FirstPixel(std::max(longX, shortX), target.Width);
    const Vec2 offset = Vec2{0.5f, centerY} - a.Position;
    const Vec2 rowTexel = texels.At(offset);
    const Channels rowTint = tints.At(offset);
    Pixel* row = &target.At(0, y);
    for (int x = firstX; x < endX; ++x) {
      const auto steps = static_cast<float>(x);
      const Channels color = Sample(page, rowTexel + texels.PerX * steps) * (rowTint + tints.PerX * steps);
      row[x] = PackOpaque(color + Unpack(row[x]) * (1 - color[3] * (1.0f / 255)));
    }
  }
}

}  // namespace

void SoftwareRenderer::Render(const DrawList& list, int width, int height) {
  picture_ = Bitmap(width, height, kClearColor);
  for (const DrawList::Batch& batch : list.Batches()) {
    const Bitmap& page = Atlas::Shared().Pages().at(batch.Page).Image;
    for (std::size_t first = batch.First; first < batch.First + batch.Count; first += 4) {
      const Vertex* quad = &list.Vertices()[first];
      DrawTriangle(picture_, page, quad[0], quad[1], quad[2]);
      DrawTriangle(picture_, page, quad[0], quad[2], quad[3]);
    }
  }
}

}  // namespace zandrel
