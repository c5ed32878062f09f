// The vector drawing or the pixels behind a sprite, and their way into the atlas at the size that is needed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace zandrel {

struct AtlasRegion;

class Picture {
 public:
  enum class Look {
    Plain,
    Grey,
    Silhouette,  // White and a little fatter, which closes a glyph's thin gaps.
  };

  // Null for anything but an SVG, a PNG or a JPEG.
  static std::shared_ptr<const Picture> Decode(std::string_view bytes);

  Vec2 Size() const { return size_; }
  // A copy in the shared atlas with enough pixels to be drawn at `pixels`.
  const AtlasRegion& RegionFor(Vec2 pixels, Look look) const;
  // The drawing rasterised at `width`×`height`, or its pixels shrunk to it: the content build makes the local server's
  // pictures this way.
  Bitmap Rasterise(int width, int height) const;

 private:
  int id_ = 0;
  Vec2 size_;
  std::string svg_;
  Bitmap pixels_;
};

}  // namespace zandrel
