#include "engine/render/atlas.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

constexpr int kPageSize = 2048;
// Beyond what one screen needed after the last emptying.
constexpr std::size_t kSparePages = 3;
constexpr int kBorder = 1;
// Shelf heights are rounded up to this, so that glyphs of similar size share shelves.
constexpr int kShelfStep = 8;
// A picture as wide or as high as this is large.
constexpr int kLargeSide = kPageSize / 8;

Pixel Premultiplied(Pixel pixel) {
  if (pixel.A == 255) return pixel;
  if (pixel.A == 0) return {};
  const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.A + 127) / 255); };
  return {scale(pixel.R), scale(pixel.G), scale(pixel.B), pixel.A};
}

void CopyWithBorder(const Bitmap& source, Atlas::Page& page, int left, int top) {
  if (source.Pixels.empty()) return;
  for (int y = -kBorder; y < source.Height + kBorder; ++y) {
    const Pixel* from = &source.At(0, std::clamp(y, 0, source.Height - 1));
    Pixel* to = &page.Image.At(left, top + y);
    std::transform(from, from + source.Width, to, Premultiplied);
    std::fill(to - kBorder, to, to[0]);
    std::fill(to + source.Width, to + source.Width + kBorder, to[source.Width - 1]);
  }
  const bool wasClean = page.DirtyTop == page.DirtyBottom;
  page.DirtyTop = wasClean ? top - kBorder : std::min(page.DirtyTop, top - kBorder);
  page.DirtyBottom = std::max(wasClean ? 0 : page.DirtyBottom, top + source.Height + kBorder);
}

}  // namespace

Vec2 AtlasRegion::Uv(Vec2 fraction) const { return UvBottomLeft + (UvTopRight - UvBottomLeft) * fraction; }

AtlasRegion AtlasRegion::Part(Vec2 min, Vec2 max) const {
  return {Page, RoundToInt(Width * (max.x - min.x)), RoundToInt(Height * (max.y - min.y)), Uv(min), Uv(max)};
}

Atlas& Atlas::Shared() {
  static Atlas atlas;
  return atlas;
}

const AtlasRegion* Atlas::Find(std::string_view key) const {
  const auto found = regions_.find(key);
  return found == regions_.end() ? nullptr : &found->second;
}

Atlas::Shelf& Atlas::ShelfFor_(int width, int height) {
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  const bool large = width >= kLargeSide || height >= kLargeSide;
  // The lowest shelf of its kind with room for it, if one is no higher than `highest`, on `onPage` if one is given.
  const auto lowestWithRoom = [&](int highest, std::optional<int> onPage = std::nullopt) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
      const bool suits = shelf.Height >= height && shelf.Height <= highest && pages_[shelf.Page].IsForLarge == large &&
                         (!onPage || shelf.Page == *onPage);
      const bool hasRoom = shelf.UsedWidth + width <= pages_[shelf.Page].Image.Width;
      if (suits && hasRoom && (!best || shelf.Height < best->Height)) best = &shelf;
    }
    return best;
  };
  if (Shelf* shelf = lowestWithRoom(height + height / 3)) return *shelf;

  // The first page with room for it, on a shelf of its own or at the end of a taller one. A picture put there, rather
  // than on a later page, stays on the page that the screen's other small pictures share: a battle rasterises glyphs
  // at many sizes until its shelves reach the page's foot, and a glyph on a second page splits each text that holds
  // it into batches that alternate between the two pages. So does a glyph put on the page that a picture too tall for
  // the first page's shelf ends opened, while the first still has room.
  for (int page = 0; page < Count(pages_); ++page) {
    if (pages_[page].IsForLarge != large) continue;
    int top = 0;
    for (const Shelf& shelf : shelves_) top += shelf.Page == page ? shelf.Height : 0;
    const Bitmap& image = pages_[page].Image;
    if (top + height <= image.Height && width <= image.Width) return shelves_.emplace_back(Shelf{page, top, height, 0});
    if (Shelf* shelf = lowestWithRoom(std::numeric_limits<int>::max(), page)) return *shelf;
  }
  pages_.push_back({.Image = Bitmap(std::max(width, kPageSize), std::max(height, kPageSize)), .IsForLarge = large});
  return shelves_.emplace_back(Shelf{Count(pages_) - 1, 0, height, 0});
}

const AtlasRegion& Atlas::Add(std::string_view key, const Bitmap& bitmap) {
  Shelf& shelf = ShelfFor_(bitmap.Width + 2 * kBorder, bitmap.Height + 2 * kBorder);
  const int left = shelf.UsedWidth + kBorder;
  const int top = shelf.Top + kBorder;
  shelf.UsedWidth += bitmap.Width + 2 * kBorder;
  Page& page = pages_[shelf.Page];
  CopyWithBorder(bitmap, page, left, top);

  const auto uv = [&page](int x, int y) {
    return Vec2{static_cast<float>(x) / page.Image.Width, static_cast<float>(y) / page.Image.Height};
  };
  return regions_[std::string(key)] = {shelf.Page, bitmap.Width, bitmap.Height, uv(left, top + bitmap.Height),
                                       uv(left + bitmap.Width, top)};
}

const AtlasRegion& Atlas::White() {
  return FindOrAdd("white", [] { return Bitmap(2, 2, {255, 255, 255, 255}); });
}

void Atlas::BeginFrame(float pixelScale) {
  if (std::exchange(refilling_, false)) pagesNeeded_ = pages_.size();
  const bool rescaled = pixelScale_ != 0 && pixelScale != pixelScale_;
  if (rescaled || pages_.size() > pagesNeeded_ + kSparePages) Clear();
  pixelScale_ = pixelScale;
}

void Atlas::Clear() {
  regions_.clear();
  shelves_.clear();
  pages_.clear();
  ++generation_;
  refilling_ = true;
}

}  // namespace zandrel
