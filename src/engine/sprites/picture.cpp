/*
 * Decodes PNG and SVG pictures and supplies them at the size and in the look a widget needs.
 * Decoding an SVG only measures it; its pixels are made when RegionFor is asked for a size.
 * RegionFor rounds that size so that near ones share an atlas entry, then tries the picture cache,
 * then the recent drawings, and rasterises last. The look is applied after the recent drawings,
 * which hold plain bitmaps, but before the picture cache, which holds finished ones.
 */
#include "engine/sprites/picture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <atomic>
#include <bit>
#include <cstring>
#include <list>

#include "engine/base/checked.h"
#include "engine/render/atlas.h"
#include "engine/sprites/picture_cache.h"
#include "engine/sprites/svg_bounds.h"

namespace zandrel {
namespace {

constexpr int kLongestSide = 1536;
constexpr std::uint64_t kMostPixels = 4096 * 4096;  // A small file can unpack to gigabytes.
constexpr float kSilhouetteGrowth = 0.02f;          // Of its height.
constexpr int kMostGrowth = 6;                      // Pixels.

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream reads the bytes in place, so they must outlive it.
Stream StreamOf(std::string_view bytes) { return {SDL_RWFromConstMem(bytes.data(), Count(bytes)), SDL_RWclose}; }

// Takes the surface, which may be null, over.
Bitmap ToBitmap(SDL_Surface* loaded) {
  const Surface source(loaded, SDL_FreeSurface);
  const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba || rgba->w == 0) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  // Row by row, since a surface's pitch may be larger than its row of pixels.
  for (int y = 0; y < bitmap.Height; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

// Sizes within a sixteenth of each other share a copy, so that a growing widget doesn't flood the atlas.
int RoundUpSize(int pixels) {
  // For 101 pixels the power of two below is 64 and the step 4, which gives 104. Below 32 the step
  // is 1 and sizes stay exact.
  const int step = std::max(1, static_cast<int>(std::bit_floor(static_cast<unsigned>(pixels))) / 16);
  return (pixels + step - 1) / step * step;
}

// Weighted by alpha, so that clear pixels don't darken an edge.
Pixel Average(const Bitmap& source, int left, int top, int right, int bottom) {
  std::uint64_t red = 0, green = 0, blue = 0, alpha = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const Pixel pixel = source.At(x, y);
      red += pixel.R * pixel.A;
      green += pixel.G * pixel.A;
      blue += pixel.B * pixel.A;
      alpha += pixel.A;
    }
  }
  if (alpha == 0) return {};
  const auto share = [](std::uint64_t sum, std::uint64_t whole) { return static_cast<std::uint8_t>(sum / whole); };
  // Colour is divided by the summed alpha, alpha by the area. An opaque red pixel beside a clear
  // one gives full red at alpha 255 / 2 = 127.
  return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, (right - left) * (bottom - top))};
}

Bitmap Shrink(const Bitmap& source, int width, int height) {
  Bitmap shrunk(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Neighbouring boxes share their edges, so each source pixel counts once: 5 columns shrunk
      // to 2 are split into 0 to 1 and 2 to 4.
      shrunk.At(x, y) = Average(source, x * source.Width / width, y * source.Height / height,
                                (x + 1) * source.Width / width, (y + 1) * source.Height / height);
    }
  }
  return shrunk;
}

void MakeGrey(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.Pixels) {
    // The weights add up to 256, so the shift brings the sum back to 0..255 and white stays 255.
    pixel.R = pixel.G = pixel.B = static_cast<std::uint8_t>((pixel.R * 77 + pixel.G * 150 + pixel.B * 29) >> 8);
  }
}

// Grows the shape by a pixel in all four directions, and also diagonally if asked.
void Fatten(Bitmap& bitmap, bool diagonally) {
  // Reads from a copy, so that alpha grown in this pass doesn't travel on across the whole bitmap.
  const auto spread = [&bitmap](const Bitmap& source, int dx, int dy) {
    for (int y = dy; y < bitmap.Height; ++y) {
      for (int x = dx; x < bitmap.Width; ++x) {
        std::uint8_t& here = bitmap.At(x, y).A;
        std::uint8_t& before = bitmap.At(x - dx, y - dy).A;
        here = std::max(here, source.At(x - dx, y - dy).A);
        before = std::max(before, source.At(x, y).A);
      }
    }
  };
  Bitmap source = bitmap;
  spread(source, 1, 0);
  // With the copy renewed, the vertical pass also spreads what the horizontal one has grown: a
  // single pixel becomes a 3x3 square instead of a plus.
  if (diagonally) source = bitmap;
  spread(source, 0, 1);
}

// Drawings rasterised lately, before their look is applied, so that one drawn in two looks, or drawn again after its
// scene emptied the atlas, is rasterised once. None is over 256×256 pixels; the ones used longest ago go first.
class RecentDrawings {
 public:
  static RecentDrawings& Shared() {
    static RecentDrawings drawings;
    return drawings;
  }

  template <class Rasterise>
  Bitmap FindOrAdd(int picture, int width, int height, Rasterise&& rasterise) {
    const auto found = std::ranges::find_if(drawings_, [&](const Drawing& drawing) {
      return drawing.picture == picture && drawing.bitmap.Width == width && drawing.bitmap.Height == height;
    });
    if (found != drawings_.end()) {
      // Moves the entry to the front without copying its pixels; the iterator stays valid.
      drawings_.splice(drawings_.begin(), drawings_, found);
      // Returned by value, so the caller can grey or fatten its copy while the stored one stays
      // plain.
      return found->bitmap;
    }
    Bitmap bitmap = rasterise();
    const std::size_t bytes = bitmap.Pixels.size() * sizeof(Pixel);
    // A bitmap of another size than asked for would never be found again, as the search goes by
    // the size asked for.
    if (bitmap.Width != width || bitmap.Height != height || bitmap.Pixels.size() > kLargest) return bitmap;
    // The new bytes are counted first, then entries leave from the back until the total fits. One
    // bitmap is far smaller than the limit, so the list can't run empty here.
    for (bytes_ += bytes; bytes_ > kMostBytes; drawings_.pop_back()) {
      bytes_ -= drawings_.back().bitmap.Pixels.size() * sizeof(Pixel);
    }
    return drawings_.emplace_front(picture, std::move(bitmap)).bitmap;
  }

 private:
  static constexpr std::size_t kMostBytes = 16u << 20;
  static constexpr std::size_t kLargest = 256 * 256;  // Pixels.

  struct Drawing {
    int picture;
    Bitmap bitmap;
  };

  std::list<Drawing> drawings_;  // The one used last first.
  std::size_t bytes_ = 0;
};

void MakeSilhouette(Bitmap& bitmap) {
  // Clear pixels turn white too, because Fatten raises only alpha and would otherwise bring out
  // their old colour.
  for (Pixel& pixel : bitmap.Pixels) pixel = {255, 255, 255, pixel.A};
  // A height of 200 gives 4 steps. The bitmap keeps its size, so growth beyond its edge is cut
  // off.
  const int growth = std::clamp(RoundToInt(bitmap.Height * kSilhouetteGrowth), 1, kMostGrowth);
  for (int step = 0; step < growth; ++step) Fatten(bitmap, step % 2 == 1);  // Alternating keeps corners nearly round.
}

}  // namespace

namespace {

int NewId() {
  // Atomic, so that pictures decoded on several threads at once still get different ids; the atlas
  // and the recent drawings tell pictures apart by them.
  static std::atomic<int> lastId = 0;
  return ++lastId;
}

std::shared_ptr<const Picture> Checked(std::shared_ptr<Picture> picture, Vec2 size) {
  // An empty bitmap has size 0 and ends as null here, and NaN fails the comparisons. RegionFor
  // relies on this when it divides by the size.
  return size.x >= 1 && size.y >= 1 && std::isfinite(size.x * size.y) ? picture : nullptr;
}

}  // namespace

std::shared_ptr<const Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.empty()) return nullptr;
  if (IsPng(bytes)) return FromPixels_(DecodePng(bytes, kMostPixels));
  auto picture = std::make_shared<Picture>();
  picture->id_ = NewId();
  picture->svg_ = bytes;
  picture->size_ = BoundedSvgSize(bytes, kLongestSide);
  return Checked(picture, picture->size_);
}

std::shared_ptr<const Picture> Picture::DecodeFromOutside(std::string_view bytes) {
  // There is no SVG branch here, unlike in Decode: bytes from outside are only ever read as a PNG.
  return FromPixels_(DecodePng(bytes, {.MostSide = kMostOutsideSide,
                                       .MostPixels = std::uint64_t{kMostOutsideSide} * kMostOutsideSide,
                                       .MostKeptPixels = kMostOutsidePixels,
                                       .LongestKeptSide = kLongestSide}));
}

std::shared_ptr<const Picture> Picture::FromPixels_(Bitmap pixels) {
  auto picture = std::make_shared<Picture>();
  picture->id_ = NewId();
  picture->size_ = {static_cast<float>(pixels.Width), static_cast<float>(pixels.Height)};
  picture->pixels_ = std::move(pixels);
  return Checked(picture, picture->size_);
}

const AtlasRegion& Picture::RegionFor(Vec2 pixels, Look look) const {
  const float ownSide = std::max(size_.x, size_.y);
  // The longer side at which the picture covers the wanted box both ways. A 200x100 picture for a
  // 50x50 box gives max(0.25, 0.5) * 200 = 100, so it is made 100x50.
  const float wanted = std::max(pixels.x / size_.x, pixels.y / size_.y) * ownSide;
  // Rounding after the clamp can't pass the limit, since 1536 is itself a multiple of its step,
  // 64.
  int side = RoundUpSize(std::clamp(CeilToInt(wanted), 1, kLongestSide));
  // Stored pixels are never enlarged, so each box that Shrink averages holds at least one of them.
  if (svg_.empty()) side = std::min(side, ToInt(ownSide));
  return Atlas::Shared().FindOrAdd(fmt::format("p{} {} {}", id_, side, static_cast<int>(look)), [&] {
    const float scale = side / ownSide;
    const int width = std::max(1, RoundToInt(size_.x * scale));
    const int height = std::max(1, RoundToInt(size_.y * scale));
    // Rasterising a drawing is slow; shrinking pixels isn't.
    const bool keeps = !svg_.empty();
    // Holds the drawing's text rather than its id, which depends on the order of decoding. Equal
    // drawings thus share an entry.
    const std::string key = keeps ? fmt::format("{}x{} {}\n{}", width, height, static_cast<int>(look), svg_) : "";
    if (Bitmap kept = keeps ? picture_cache::Find(key, width, height) : Bitmap(); !kept.Pixels.empty()) return kept;
    Bitmap bitmap =
        keeps ? RecentDrawings::Shared().FindOrAdd(id_, width, height, [&] { return Rasterise(width, height); })
              : Rasterise(width, height);
    if (look == Look::Grey) MakeGrey(bitmap);
    if (look == Look::Silhouette) MakeSilhouette(bitmap);
    // Bitmaps of another size stay out, which also keeps out the 1x1 one that a failed drawing
    // leaves, unless 1x1 was asked for.
    if (keeps && bitmap.Width == width && bitmap.Height == height) picture_cache::Keep(key, bitmap);
    return bitmap;
  });
}

Bitmap Picture::Rasterise(int width, int height) const {
  if (svg_.empty()) return Shrink(pixels_, width, height);
  // The temporary stream lives until the whole expression is done, so it closes after the load. A
  // failed load gives null, which ToBitmap turns into an empty bitmap.
  Bitmap drawn = ToBitmap(IMG_LoadSizedSVG_RW(StreamOf(svg_).get(), width, height));
  return drawn.Pixels.empty() ? Bitmap(1, 1) : drawn;
}

}  // namespace zandrel
