/*
 * Caches a graphic's mesh and the colour that multiplies it. MeshFor records the context it builds
 * for and DrawColor reads the greyed state from that record, so DrawColor matches a context only
 * after MeshFor has run with it.
 */
#include "engine/render/graphic.h"

#include "engine/scene/object.h"

namespace zandrel {

void Graphic::SetColor(Color color) {
  if (bakesColor_ && color.WithAlpha(1) != color_.WithAlpha(1)) dirty_ = true;
  color_ = color;
}

Color Graphic::DrawColor() const {
  if (bakesColor_) return Color{}.WithAlpha(color_.a);
  return builtFor_.Greyed ? WithoutHue(color_) : color_;
}

const Mesh& Graphic::MeshFor(const MeshContext& context) {
  const std::uint32_t generation = Atlas::Shared().Generation();
  if (!dirty_ && generation == atlasGeneration_ && context.Rect == builtFor_.Rect &&
      context.PixelScale == builtFor_.PixelScale && context.Greyed == builtFor_.Greyed) {
    return mesh_;
  }
  // Cleared before building, so an invalidation made inside BuildMesh_ survives and the next call
  // rebuilds.
  dirty_ = false;
  builtFor_ = context;
  atlasGeneration_ = generation;
  mesh_.Clear();
  GuardedAt(GetObject(), [&] { BuildMesh_(mesh_, context); });
  if (context.Greyed) mesh_.MakeGrey();
  return mesh_;
}

}  // namespace zandrel
