#include "engine/render/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace zandrel {
namespace {

// More boxes than this are joined, the two that waste the fewest pixels together first.
constexpr std::size_t kMostBoxes = 64;
// Past this share of the target, one box for the whole costs less than many.
constexpr double kWholeShare = 0.9;
// A quad whose box holds this share of the target or more is a large change.
constexpr double kLargeShare = 0.125;

template <typename Quad>
std::uint64_t HashOf(const Quad& quad) {
  static_assert(sizeof(quad.Corners) % sizeof(std::uint32_t) == 0);
  std::array<std::uint32_t, sizeof(quad.Corners) / sizeof(std::uint32_t)> words;
  std::memcpy(words.data(), quad.Corners.data(), sizeof(words));
  std::uint64_t hash = 0x9e3779b97f4a7c15 ^ static_cast<std::uint32_t>(quad.Page);
  for (const std::uint32_t word : words) hash = (hash ^ word) * 0xff51afd7ed558ccd;
  return hash ^ hash >> 29;
}

// The quads `first` to `end`, sorted by their hashes, then by place.
template <typename Quad>
void Fill(std::vector<std::pair<std::uint64_t, std::size_t>>& index, const std::vector<Quad>& quads, std::size_t first,
          std::size_t end) {
  index.clear();
  for (std::size_t i = first; i < end; ++i) index.emplace_back(HashOf(quads[i]), i);
  std::ranges::sort(index);
}

// The place of the first of `quads` from `from` on that equals `quad`, or -1.
template <typename Quad>
std::ptrdiff_t Next(const std::vector<std::pair<std::uint64_t, std::size_t>>& index, const std::vector<Quad>& quads,
                    const Quad& quad, std::size_t from) {
  const std::uint64_t hash = HashOf(quad);
  for (auto it = std::ranges::lower_bound(index, std::pair{hash, from}); it != index.end() && it->first == hash; ++it) {
    if (quads[it->second] == quad) return static_cast<std::ptrdiff_t>(it->second);
  }
  return -1;
}

// Turned quads at least this large, and this many rows high, are taken in bands of this many rows.
constexpr int kBandRows = 32;
constexpr double kBandedShare = 1.0 / 32;

// True if the quad's sides are level and upright, so that its box is its shape.
bool IsLevel(std::span<const Vertex> corners) {
  for (int side = 0; side < 4; ++side) {
    const Vec2 from = corners[side].Position;
    const Vec2 to = corners[(side + 1) % 4].Position;
    if (from.x != to.x && from.y != to.y) return false;
  }
  return true;
}

// The pixels from the row `top` to before `bottom` that the quad's two triangles may touch: within that band, every
// point of them lies on one of their sides (the quad's four and the diagonal that they share), between the band's
// edges. Points where a side crosses an edge are worked out, so a pixel more is taken on each side.
PixelBox BandOf(std::span<const Vertex> corners, int top, int bottom) {
  const auto low = static_cast<float>(top);
  const auto high = static_cast<float>(bottom);
  float left = std::numeric_limits<float>::infinity();
  float right = -left;
  const auto take = [&](float x) {
    left = std::min(left, x);
    right = std::max(right, x);
  };
  constexpr std::array<std::array<int, 2>, 5> kSides{{{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}};
  for (const auto [from, to] : kSides) {
    const Vec2 a = corners[static_cast<std::size_t>(from)].Position;
    const Vec2 b = corners[static_cast<std::size_t>(to)].Position;
    if (a.y >= low && a.y <= high) take(a.x);
    for (const float edge : {low, high}) {
      if ((a.y - edge) * (b.y - edge) < 0) take(a.x + (b.x - a.x) * ((edge - a.y) / (b.y - a.y)));
    }
  }
  if (!(left <= right)) return {};
  return {static_cast<int>(std::floor(left)) - 1, top, static_cast<int>(std::ceil(right)) + 1, bottom};
}

}  // namespace

PixelBox PixelBox::Union(const PixelBox& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
          std::max(Bottom, other.Bottom)};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
  return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
          std::min(Bottom, other.Bottom)};
}

PixelBox PixelsOf(std::span<const Vertex> corners, const PixelBox& bounds) {
  float left = corners[0].Position.x;
  float right = left;
  float top = corners[0].Position.y;
  float bottom = top;
  for (const Vertex& corner : corners.first(4)) {
    left = std::min(left, corner.Position.x);
    right = std::max(right, corner.Position.x);
    top = std::min(top, corner.Position.y);
    bottom = std::max(bottom, corner.Position.y);
  }
  // A pixel is drawn when its centre is inside, so these hold every one; what isn't a number covers everything.
  const auto cut = [](float edge, int low, int high) {
    return std::isnan(edge) ? low
                            : static_cast<int>(std::clamp(edge, static_cast<float>(low), static_cast<float>(high)));
  };
  const PixelBox box{cut(std::floor(left), bounds.Left, bounds.Right), cut(std::floor(top), bounds.Top, bounds.Bottom),
                     cut(std::ceil(right), bounds.Left, bounds.Right),
                     cut(std::ceil(bottom), bounds.Top, bounds.Bottom)};
  return std::isnan(right) || std::isnan(bottom) ? bounds : box;
}

bool Damage::Drawn::operator==(const Drawn& other) const {
  return Page == other.Page && std::memcmp(Corners.data(), other.Corners.data(), sizeof(Corners)) == 0;
}

const std::vector<PixelBox>& Damage::Compare(const DrawList& list, int width, int height, std::size_t quads) {
  const PixelBox target{0, 0, width, height};
  const std::uint32_t generation = Atlas::Shared().Generation();
  const bool isWhole = !valid_ || target != target_ || generation != atlasGeneration_;
  target_ = target;
  atlasGeneration_ = generation;
  valid_ = true;
  Take_(list, quads);
  boxes_.clear();
  lowestLarge_ = kEveryQuad;
  if (isWhole) {
    boxes_.push_back(target_);
  } else {
    Match_();
    long area = 0;
    for (const PixelBox& box : boxes_) area += box.Area();
    if (static_cast<double>(area) > kWholeShare * static_cast<double>(target_.Area())) boxes_.assign({target_});
  }
  std::swap(last_, now_);
  return boxes_;
}

void Damage::Take_(const DrawList& list, std::size_t quads) {
  now_.clear();
  const std::span<const Vertex> vertices = list.Vertices();
  for (const DrawList::Batch& batch : list.Batches()) {
    for (std::size_t first = batch.First; first < batch.First + batch.Count && now_.size() < quads; first += 4) {
      Drawn& drawn = now_.emplace_back();
      std::copy_n(&vertices[first], 4, drawn.Corners.begin());
      drawn.Page = batch.Page;
    }
  }
}

void Damage::Match_() {
  std::size_t begin = 0;
  std::size_t lastEnd = last_.size();
  std::size_t nowEnd = now_.size();
  while (begin < lastEnd && begin < nowEnd && last_[begin] == now_[begin]) ++begin;
  while (lastEnd > begin && nowEnd > begin && last_[lastEnd - 1] == now_[nowEnd - 1]) --lastEnd, --nowEnd;
  if (begin == lastEnd && begin == nowEnd) return;

  // Between the two, the next quad of each list is matched with its next equal in the other, whichever is nearer; a
  // quad with none is damage. The pairs keep their order in both lists, as a shared sequence must.
  Fill(lastIndex_, last_, begin, lastEnd);
  Fill(nowIndex_, now_, begin, nowEnd);
  std::size_t i = begin;
  std::size_t j = begin;
  while (i < lastEnd && j < nowEnd) {
    if (last_[i] == now_[j]) {
      ++i, ++j;
      continue;
    }
    const std::ptrdiff_t inNow = Next(nowIndex_, now_, last_[i], j);
    const std::ptrdiff_t inLast = Next(lastIndex_, last_, now_[j], i);
    const auto nowSkipped = static_cast<std::size_t>(inNow) - j;
    const auto lastSkipped = static_cast<std::size_t>(inLast) - i;
    if (inNow < 0 && inLast < 0) {
      Add_(last_[i++].Corners);
      AddNow_(j++);
    } else if (inLast < 0 || (inNow >= 0 && nowSkipped <= lastSkipped)) {
      // The quads of this list up to the match are new, or moved from later.
      AddNow_(j++);
    } else {
      Add_(last_[i++].Corners);
    }
  }
  while (i < lastEnd) Add_(last_[i++].Corners);
  while (j < nowEnd) AddNow_(j++);
}

void Damage::AddNow_(std::size_t place) {
  Add_(now_[place].Corners);
  const long area = PixelsOf(now_[place].Corners, target_).Area();
  if (lowestLarge_ == kEveryQuad && static_cast<double>(area) >= kLargeShare * static_cast<double>(target_.Area())) {
    lowestLarge_ = place;
  }
}

void Damage::Add_(std::span<const Vertex> corners) {
  const PixelBox box = PixelsOf(corners, target_);
  if (box.IsEmpty()) return;
  const Vec2 sum = corners[0].Position + corners[1].Position + corners[2].Position + corners[3].Position;
  if (!std::isfinite(sum.x + sum.y) || IsLevel(corners) || box.Bottom - box.Top < 2 * kBandRows ||
      static_cast<double>(box.Area()) < kBandedShare * static_cast<double>(target_.Area())) {
    return AddBox_(box);
  }
  // A large turned quad is taken a band of rows at a time, each as wide as the quad is there, as its box's corners
  // may be far from it.
  // The bands are the same rows for every quad, so that those of two quads join where they overlap, and only there.
  for (int top = box.Top - box.Top % kBandRows; top < box.Bottom; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, box.Bottom);
    AddBox_(BandOf(corners, top, bottom).Intersect(box));
  }
}

void Damage::AddBox_(PixelBox box) {
  if (box.IsEmpty()) return;
  for (;;) {
    // Boxes that overlap become one, and so do boxes side by side whose union wastes nothing.
    const PixelBox grown{box.Left - 1, box.Top - 1, box.Right + 1, box.Bottom + 1};
    const auto joined = std::ranges::find_if(boxes_, [&](const PixelBox& other) {
      return box.Overlaps(other) || (grown.Overlaps(other) && box.Union(other).Area() == box.Area() + other.Area());
    });
    if (joined != boxes_.end()) {
      box = box.Union(*joined);
      boxes_.erase(joined);
      continue;
    }
    if (boxes_.size() < kMostBoxes) break;
    // Full: the box joins the one with which it wastes the fewest pixels.
    const auto cheapest = std::ranges::min_element(
        boxes_, {}, [&](const PixelBox& other) { return box.Union(other).Area() - other.Area(); });
    box = box.Union(*cheapest);
    boxes_.erase(cheapest);
  }
  boxes_.push_back(box);
}

}  // namespace zandrel
