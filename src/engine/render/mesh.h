// Textured quads: the one shape that is ever drawn.
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"

namespace zandrel {

enum class Blend { Normal, Additive };

// The grey that is as bright as `color`.
Color WithoutHue(Color color);

struct Vertex {
  Vec2 Position;
  Vec2 Uv;
  // Premultiplied; an additive vertex has no alpha.
  Pixel Color;
};

// Four corners in order around a convex shape. A triangle repeats its last corner.
struct Quad {
  std::array<Vertex, 4> Corners;
  int Page = 0;
};

// A graphic's quads in its object's local space, back to front.
class Mesh {
 public:
  struct Corner {
    Vec2 Position;
    // Where in the region: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 Fraction;
    zandrel::Color Color{1, 1, 1, 1};
  };

  // For the quads added from now on. Mixing the two doesn't break a batch.
  void SetBlend(Blend blend) { blend_ = blend; }

  void AddRect(const Rect& rect, const AtlasRegion& region, Color color = {1, 1, 1, 1});
  void AddGradientRect(const Rect& rect, const AtlasRegion& region, Color top, Color bottom);
  void AddQuad(const AtlasRegion& region, const Corner& a, const Corner& b, const Corner& c, const Corner& d);
  void AddTriangle(const AtlasRegion& region, const Corner& a, const Corner& b, const Corner& c);

  void Clear();
  const std::vector<Quad>& Quads() const { return quads_; }
  // Meaningless while there are no quads.
  const Rect& Bounds() const { return bounds_; }
  // Takes the colour out of the vertices.
  void MakeGrey();

 private:
  std::vector<Quad> quads_;
  Rect bounds_;
  Blend blend_ = Blend::Normal;
};

}  // namespace zandrel
