/*
 * Turns each glyph of a layout into a textured quad in the mesh. The painter snaps the pen to the
 * pixel grid, asks the cache for a picture of the glyph at that size, growth and phase, and adds a
 * quad of the picture's exact pixel size. The cache rasterises what it lacks and puts it in the
 * shared atlas. Shadow, outline and letters are separate passes over the same glyphs.
 */
#include "engine/text/glyph_painter.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "engine/base/checked.h"
#include "engine/render/mesh.h"
#include "engine/text/font_face.h"
#include "engine/text/text_layout.h"

namespace zandrel {
namespace {

// Sizes and outlines come in quarter pixels. Small letters also stand on thirds of a pixel, or their gaps look uneven.
constexpr float kStepsPerPixel = 4;
constexpr int kPhases = 3;
constexpr float kLargestPhasedSize = 28;
constexpr int kClearBorder = 1;
// A gradient runs from the top of the capitals to the baseline.
constexpr float kCapitalHeight = 0.72f;

struct GlyphKey {
  FontFace* Face;
  uint32_t Id;
  int SizeSteps;
  int GrowthSteps;
  int Phase;
};
// Padding bytes would have no fixed value, so equal keys could differ as bytes and a glyph would
// be rasterised again.
static_assert(std::has_unique_object_representations_v<GlyphKey>, "The key's bytes are compared");

struct GlyphPicture {
  std::optional<AtlasRegion> Region;  // None for a blank.
  Vec2 Corner;                        // The bottom left one, in pixels from the pen.
};

Bitmap ToWhiteBitmap(const GlyphBitmap& glyph) {
  // The clear border is white too, so blending an edge pixel with it changes only the alpha and
  // leaves no dark fringe. A glyph of 10 by 12 gives a bitmap of 12 by 14.
  Bitmap bitmap(glyph.Width + 2 * kClearBorder, glyph.Height + 2 * kClearBorder, {255, 255, 255, 0});
  auto coverage = glyph.Coverage.begin();
  for (int y = 0; y < glyph.Height; ++y) {
    for (int x = 0; x < glyph.Width; ++x) bitmap.At(x + kClearBorder, y + kClearBorder).A = *coverage++;
  }
  return bitmap;
}

// Remembers each glyph's corner beside its region, and forgets them when the atlas does.
class GlyphCache {
 public:
  // The reference holds until a later call finds a new atlas generation and clears the map; adding
  // other pictures doesn't move it.
  const GlyphPicture& Get(const GlyphKey& key) {
    Atlas& atlas = Atlas::Shared();
    if (std::exchange(generation_, atlas.Generation()) != atlas.Generation()) pictures_.clear();
    // The name holds raw bytes, zeros among them, so its length must be kept with it. It serves
    // both this map and the atlas.
    name_.assign("glyph").append(reinterpret_cast<const char*>(&key), sizeof key);
    if (const auto found = pictures_.find(name_); found != pictures_.end()) return found->second;

    const GlyphBitmap glyph =
        key.Face->Rasterize(key.Id, key.SizeSteps / kStepsPerPixel, key.GrowthSteps / kStepsPerPixel,
                            static_cast<float>(key.Phase) / kPhases);
    GlyphPicture picture;
    // With Left 2, Top 9 and Height 12, the glyph's bottom is 3 pixels below the pen, and the
    // border puts the corner at (1, -4).
    picture.Corner = {static_cast<float>(glyph.Left - kClearBorder),
                      static_cast<float>(glyph.Top - glyph.Height - kClearBorder)};
    if (!glyph.Coverage.empty()) picture.Region = atlas.Add(name_, ToWhiteBitmap(glyph));
    return pictures_[name_] = picture;
  }

 private:
  std::unordered_map<std::string, GlyphPicture> pictures_;
  std::string name_;
  uint32_t generation_ = 0;
};

GlyphCache glyphCache;

class Painter {
 public:
  Painter(const TextLayout& layout, float pixelScale, Mesh& mesh)
      : layout_(layout), pixelScale_(pixelScale), mesh_(mesh) {}

  void Silhouette(Vec2 corner, float growth, Color color) {
    ForEachQuad_(corner, growth,
                 [&](const TextLayout::Glyph& glyph, const Rect& rect, const AtlasRegion& region, float) {
                   // Takes only the alpha of a glyph's tint, so a faded glyph fades its shadow and
                   // outline as well.
                   mesh_.AddRect(rect, region, color.WithAlpha(color.a * glyph.Tint.value_or(Color{}).a));
                 });
  }

  void Letters(Vec2 corner, Color top, Color bottom) {
    ForEachQuad_(
        corner, 0, [&](const TextLayout::Glyph& glyph, const Rect& rect, const AtlasRegion& region, float baseline) {
          const auto colorAt = [&](float y) {
            // For a size of 100, a height of 72 above the baseline gets `top`, 36 gets the middle
            // and anything below the baseline gets `bottom`. A tint replaces the gradient.
            return glyph.Tint.value_or(Lerp(bottom, top, Clamp01((y - baseline) / (glyph.Size * kCapitalHeight))));
          };
          mesh_.AddGradientRect(rect, region, colorAt(rect.max.y), colorAt(rect.min.y));
        });
  }

 private:
  template <typename Add>
  void ForEachQuad_(Vec2 corner, float growth, const Add& add) {
    for (const TextLayout::Glyph& glyph : layout_.Glyphs) {
      const float size = glyph.Size * pixelScale_;
      const int phases = size <= kLargestPhasedSize ? kPhases : 1;
      // Counts in thirds of a pixel for small sizes: 31 gives pen 10 and phase 1, a shift of a
      // third. Rounding down keeps the phase from 0 to 2 left of zero as well: -1 gives pen -1 and
      // phase 2.
      const float x = std::round((corner.x + glyph.Pen.x) * pixelScale_ * phases);
      const Vec2 pen{std::floor(x / phases), std::round((corner.y - glyph.Pen.y) * pixelScale_)};
      const GlyphPicture& picture =
          glyphCache.Get({glyph.Face, glyph.Id, RoundToInt(size * kStepsPerPixel),
                          RoundToInt(growth * pixelScale_ * kStepsPerPixel), ToInt(x - pen.x * phases)});
      if (!picture.Region) continue;
      const Vec2 min = pen + picture.Corner;
      const Vec2 max =
          min + Vec2{static_cast<float>(picture.Region->Width), static_cast<float>(picture.Region->Height)};
      // Dividing by the scale returns to the layout's units, with edges still on whole pixels.
      add(glyph, Rect{min / pixelScale_, max / pixelScale_}, *picture.Region, pen.y / pixelScale_);
    }
  }

  const TextLayout& layout_;
  float pixelScale_;
  Mesh& mesh_;
};

}  // namespace

void PaintText(const TextLayout& layout, const TextPaint& paint, Vec2 corner, float pixelScale, Mesh& mesh) {
  Painter painter(layout, pixelScale, mesh);
  const float outline = paint.OutlineWidth * layout.Scale;
  // The passes add their quads from back to front. The shadow is grown by the outline's width, so
  // it matches the outlined letters.
  if (paint.ShadowOffset != Vec2{}) painter.Silhouette(corner + paint.ShadowOffset, outline, paint.ShadowColor);
  if (outline > 0) painter.Silhouette(corner, outline, paint.OutlineColor);
  painter.Letters(corner, paint.Fill, paint.BottomFill.value_or(paint.Fill));
}

}  // namespace zandrel
