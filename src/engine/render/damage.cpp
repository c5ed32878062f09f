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
constexpr std::size_t kMostBoxes = 128;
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

// Quads smaller than this share of the target are not worth taking as covers, and a changed quad is cut by this many
// of those over it at most, as each may cut a box in four.
constexpr double kLeastCoverShare = 1.0 / 64;
constexpr std::size_t kMostCoversOver = 8;

// Turned quads at least this large, and this many rows high, are taken in bands of this many rows.
constexpr int kBandRows = 32;
constexpr double kBandedShare = 1.0 / 32;

bool IsFinite(std::span<const Vertex> corners) {
  return std::ranges::all_of(corners, [](const Vertex& corner) {
    return std::isfinite(corner.Position.x + corner.Position.y + corner.Uv.x + corner.Uv.y);
  });
}

// The least and the greatest of one point of the corners: their places, or their texture coordinates.
std::pair<Vec2, Vec2> Extent(std::span<const Vertex> corners, Vec2 Vertex::*point) {
  Vec2 low = corners[0].*point;
  Vec2 high = low;
  for (const Vertex& corner : corners) {
    const Vec2 at = corner.*point;
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  return {low, high};
}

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
  if (generation != atlasGeneration_) opaqueTexels_.clear();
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
  hiders_.clear();
  for (std::size_t place = 0; place < now_.size(); ++place) {
    const PixelBox hidden = HiddenBy_(now_[place]);
    if (!hidden.IsEmpty()) hiders_.emplace_back(place, hidden);
  }
}

std::optional<std::size_t> Damage::HiddenUnder(const PixelBox& box, std::size_t end) const {
  for (auto hider = hiders_.rbegin(); hider != hiders_.rend(); ++hider) {
    if (hider->first < end && box.Intersect(hider->second) == box) return hider->first;
  }
  return std::nullopt;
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
  changed_.clear();
  covers_.clear();
  Fill(lastIndex_, last_, begin, lastEnd);
  Fill(nowIndex_, now_, begin, nowEnd);
  std::size_t i = begin;
  std::size_t j = begin;
  while (i < lastEnd && j < nowEnd) {
    if (last_[i] == now_[j]) {
      Share_(i++, j++);
      continue;
    }
    const std::ptrdiff_t inNow = Next(nowIndex_, now_, last_[i], j);
    const std::ptrdiff_t inLast = Next(lastIndex_, last_, now_[j], i);
    const auto nowSkipped = static_cast<std::size_t>(inNow) - j;
    const auto lastSkipped = static_cast<std::size_t>(inLast) - i;
    if (inNow < 0 && inLast < 0) {
      changed_.push_back({false, i++});
      changed_.push_back({true, j++});
    } else if (inLast < 0 || (inNow >= 0 && nowSkipped <= lastSkipped)) {
      // The quads of this list up to the match are new, or moved from later.
      changed_.push_back({true, j++});
    } else {
      changed_.push_back({false, i++});
    }
  }
  while (i < lastEnd) changed_.push_back({false, i++});
  while (j < nowEnd) changed_.push_back({true, j++});
  for (std::size_t k = 0; lastEnd + k < last_.size(); ++k) Share_(lastEnd + k, nowEnd + k);

  for (const Changed& changed : changed_) {
    const std::span<const Vertex> corners = (changed.IsNow ? now_ : last_)[changed.Place].Corners;
    const PixelBox box = PixelsOf(corners, target_);
    if (box.IsEmpty()) continue;
    // The covers drawn after it that hide part of it.
    over_.clear();
    for (const Cover& cover : covers_) {
      if ((changed.IsNow ? cover.NowPlace : cover.LastPlace) > changed.Place && cover.Box.Overlaps(box)) {
        over_.push_back(cover.Box);
      }
      if (over_.size() == kMostCoversOver) break;
    }
    shows_ = false;
    Add_(corners);
    if (changed.IsNow && lowestLarge_ == kEveryQuad && shows_ &&
        static_cast<double>(box.Area()) >= kLargeShare * static_cast<double>(target_.Area())) {
      lowestLarge_ = changed.Place;
    }
  }
}

void Damage::Share_(std::size_t lastPlace, std::size_t nowPlace) {
  const auto hider = std::ranges::lower_bound(hiders_, nowPlace, {}, &std::pair<std::size_t, PixelBox>::first);
  if (hider != hiders_.end() && hider->first == nowPlace) covers_.push_back({lastPlace, nowPlace, hider->second});
}

// A level quad with its four corners opaque, none additive (whose alpha is 0), over texels that are all opaque, gives
// every pixel whose centre it holds its own colour, whatever was there: both fills blend the pixel as it was by
// exactly nothing at an opacity of 255. Both fill the pixels from the first whose centre is not before an edge to the
// last before the other.
PixelBox Damage::HiddenBy_(const Drawn& quad) {
  const std::span<const Vertex> corners = quad.Corners;
  for (const Vertex& corner : corners) {
    if (corner.Color.A != 255) return {};
  }
  if (!IsLevel(corners) || !IsFinite(corners)) return {};
  const auto [topLeft, bottomRight] = Extent(corners, &Vertex::Position);
  const auto firstPixel = [](float edge, int low, int high) {
    return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, static_cast<float>(low), static_cast<float>(high))));
  };
  const PixelBox inner{
      firstPixel(topLeft.x, target_.Left, target_.Right), firstPixel(topLeft.y, target_.Top, target_.Bottom),
      firstPixel(bottomRight.x, target_.Left, target_.Right), firstPixel(bottomRight.y, target_.Top, target_.Bottom)};
  if (static_cast<double>(inner.Area()) < kLeastCoverShare * static_cast<double>(target_.Area())) return {};

  const Bitmap& page = Atlas::Shared().Pages().at(static_cast<std::size_t>(quad.Page)).Image;
  const auto [uvLow, uvHigh] = Extent(corners, &Vertex::Uv);
  // A pixel samples the texel at or before its place and the next one, and its place is within the edges.
  const auto texels = [](float low, float high, int size) {
    const auto before = [size](float uv) { return std::floor(uv * static_cast<float>(size) - 0.5f); };
    const int first = static_cast<int>(std::clamp(before(low), 0.f, size - 1.f));
    const int last = static_cast<int>(std::clamp(before(high) + 1, 0.f, size - 1.f));
    return std::pair{first, last};
  };
  const auto [firstColumn, lastColumn] = texels(uvLow.x, uvHigh.x, page.Width);
  const auto [firstRow, lastRow] = texels(uvLow.y, uvHigh.y, page.Height);
  auto [known, isNew] = opaqueTexels_.try_emplace({quad.Page, firstColumn, firstRow, lastColumn, lastRow}, true);
  if (isNew) {
    for (int y = firstRow; y <= lastRow && known->second; ++y) {
      for (int x = firstColumn; x <= lastColumn; ++x) {
        if (page.At(x, y).A != 255) {
          known->second = false;
          break;
        }
      }
    }
  }
  return known->second ? inner : PixelBox{};
}

void Damage::AddUncovered_(const PixelBox& box, std::size_t firstCover) {
  if (box.IsEmpty()) return;
  if (firstCover == over_.size()) {
    shows_ = true;
    return AddBox_(box);
  }
  const PixelBox cover = over_[firstCover];
  const PixelBox hidden = box.Intersect(cover);
  if (hidden.IsEmpty()) return AddUncovered_(box, firstCover + 1);
  // What lies above, below, left and right of the hidden part.
  AddUncovered_({box.Left, box.Top, box.Right, hidden.Top}, firstCover + 1);
  AddUncovered_({box.Left, hidden.Bottom, box.Right, box.Bottom}, firstCover + 1);
  AddUncovered_({box.Left, hidden.Top, hidden.Left, hidden.Bottom}, firstCover + 1);
  AddUncovered_({hidden.Right, hidden.Top, box.Right, hidden.Bottom}, firstCover + 1);
}

void Damage::Add_(std::span<const Vertex> corners) {
  const PixelBox box = PixelsOf(corners, target_);
  if (box.IsEmpty()) return;
  const Vec2 sum = corners[0].Position + corners[1].Position + corners[2].Position + corners[3].Position;
  if (!std::isfinite(sum.x + sum.y) || IsLevel(corners) || box.Bottom - box.Top < 2 * kBandRows ||
      static_cast<double>(box.Area()) < kBandedShare * static_cast<double>(target_.Area())) {
    return AddUncovered_(box, 0);
  }
  // A large turned quad is taken a band of rows at a time, each as wide as the quad is there, as its box's corners
  // may be far from it.
  // The bands are the same rows for every quad, so that those of two quads join where they overlap, and only there.
  for (int top = box.Top - box.Top % kBandRows; top < box.Bottom; top += kBandRows) {
    const int bottom = std::min(top + kBandRows, box.Bottom);
    AddUncovered_(BandOf(corners, top, bottom).Intersect(box), 0);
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
