// The texture pages that glyphs, sprites and box shapes all share, so that a screen takes only a few draw calls.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/bitmap.h"

namespace zandrel {

// A picture's place in the atlas. Good until the atlas's generation changes, so look it up in each BuildMesh_.
struct AtlasRegion {
  int Page = 0;
  int Width = 0;
  int Height = 0;
  Vec2 UvBottomLeft;
  Vec2 UvTopRight;

  // The texture coordinate of a point of the picture: (0, 0) is its bottom left, (1, 1) its top right.
  Vec2 Uv(Vec2 fraction) const;
  // The piece between two such points.
  AtlasRegion Part(Vec2 min, Vec2 max) const;
};

// A cache: adding always succeeds. When it has grown too large, or the pixel scale changes, it is emptied between two
// frames, and the graphics on screen rebuild their meshes and so put back what is still needed.
class Atlas {
 public:
  struct Page {
    // Premultiplied alpha.
    Bitmap Image;
    // Rows that the renderer has yet to upload; none when they are equal.
    int DirtyTop = 0;
    int DirtyBottom = 0;
    // Large pictures, backdrops and portraits, have pages of their own, so that the small ones drawn over them, glyphs,
    // icons and frames, share one page and one batch.
    bool IsForLarge = false;
  };

  static Atlas& Shared();

  // A key is any bytes that say what the picture shows and at which pixel size. Null if it isn't there.
  const AtlasRegion* Find(std::string_view key) const;
  // Edge pixels are repeated outwards, so pieces join without seams; a soft outline needs its own clear border.
  const AtlasRegion& Add(std::string_view key, const Bitmap& bitmap);
  template <typename Paint>
  const AtlasRegion& FindOrAdd(std::string_view key, Paint&& paint) {
    const AtlasRegion* found = Find(key);
    return found ? *found : Add(key, paint());
  }
  // Plain white, for untextured quads.
  const AtlasRegion& White();

  std::uint32_t Generation() const { return generation_; }
  // Called by the draw list before each frame.
  void BeginFrame(float pixelScale);
  void Clear();
  std::vector<Page>& Pages() { return pages_; }

 private:
  struct Shelf {
    int Page;
    int Top;
    int Height;
    int UsedWidth;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };

  Shelf& ShelfFor_(int width, int height);

  std::unordered_map<std::string, AtlasRegion, KeyHash, std::equal_to<>> regions_;
  std::vector<Page> pages_;
  std::vector<Shelf> shelves_;
  std::uint32_t generation_ = 1;
  float pixelScale_ = 0;
  std::size_t pagesNeeded_ = 0;
  bool refilling_ = false;
};

}  // namespace zandrel
