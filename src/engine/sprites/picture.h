// The vector drawing or the pixels behind a sprite, and their way into the atlas at the size that is needed.
#pragma once

#include <cstdint>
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

  // A picture from any place outside the shipped content (a server, the download cache) is a PNG within these bounds.
  // The largest that the servers name, banners and backgrounds, are 1440 pixels wide: a file may be up to 4096 a side
  // (room for one made for the largest screens), and is decoded down to no more pixels than 1440 by 540.
  static constexpr int kMostOutsideSide = 4096;
  static constexpr std::uint64_t kMostOutsidePixels = 1440 * 540;

  // Shipped content: null for anything but an SVG or a PNG.
  static std::shared_ptr<const Picture> Decode(std::string_view bytes);
  // Null for anything but a PNG within the bounds above; any thread.
  static std::shared_ptr<const Picture> DecodeFromOutside(std::string_view bytes);

  Vec2 Size() const { return size_; }
  // A copy in the shared atlas with enough pixels to be drawn at `pixels`.
  const AtlasRegion& RegionFor(Vec2 pixels, Look look) const;
  // The drawing rasterised at `width`×`height`, or its pixels shrunk to it: the content build makes the local server's
  // pictures this way.
  Bitmap Rasterise(int width, int height) const;

 private:
  static std::shared_ptr<const Picture> FromPixels_(Bitmap pixels);

  int id_ = 0;
  Vec2 size_;
  std::string svg_;
  Bitmap pixels_;
};

}  // namespace zandrel
