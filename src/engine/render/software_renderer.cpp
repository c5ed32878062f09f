#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/damage.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace zandrel {
namespace {

// Red, green, blue and alpha side by side, as integers and from 0 to 255 for arithmetic. Bytes go in and out of their
// lanes by shifts, which compilers turn into fewer instructions than vector shuffles.
using Words = std::uint64_t __attribute__((vector_size(16)));
static_assert(std::endian::native == std::endian::little, "a pixel's red is the low byte of its word");
using Integers = std::int32_t __attribute__((vector_size(16)));
using Channels = float __attribute__((vector_size(16)));

Channels Unpack(Pixel pixel) {
  const std::uint64_t word = std::bit_cast<std::uint32_t>(pixel);
  const Words lanes{(word & 0xff) | (word & 0xff00) << 24, (word >> 16 & 0xff) | (word >> 24) << 32};
  return __builtin_convertvector(std::bit_cast<Integers>(lanes), Channels);
}

Pixel PackOpaque(Channels color) {
  Integers value = __builtin_convertvector(color + 0.5f, Integers);
  value = value < 0 ? 0 : value;
  value = value > 255 ? 255 : value;
  const Words lanes = std::bit_cast<Words>(value);
  return std::bit_cast<Pixel>(
      static_cast<std::uint32_t>(lanes[0] | lanes[0] >> 24 | lanes[1] << 16 | lanes[1] >> 8 | 0xff000000));
}

bool Same(Pixel a, Pixel b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// `texel` counts from the centre of the first texel. The atlas's borders keep real samples off the page's rim.
Channels Sample(const Bitmap& page, Vec2 texel) {
  const float u = std::clamp(texel.x, 0.0f, page.Width - 1.01f);
  const float v = std::clamp(texel.y, 0.0f, page.Height - 1.01f);
  const int x = static_cast<int>(u);
  const int y = static_cast<int>(v);
  const Pixel* upper = page.Pixels.data() + y * page.Width + x;
  const Pixel* lower = upper + page.Width;
  if (Same(upper[0], upper[1]) && Same(upper[0], lower[0]) && Same(upper[0], lower[1])) return Unpack(upper[0]);
  const Channels top = Unpack(upper[0]) + (Unpack(upper[1]) - Unpack(upper[0])) * (u - x);
  const Channels bottom = Unpack(lower[0]) + (Unpack(lower[1]) - Unpack(lower[0])) * (u - x);
  return top + (bottom - top) * (v - y);
}

// A value that varies linearly over a triangle.
template <typename Value>
struct Gradient {
  Gradient(Value a, Value b, Value c, Vec2 ab, Vec2 ac, float area)
      : Start(a), PerX(((b - a) * ac.y - (c - a) * ab.y) / area), PerY(((c - a) * ab.x - (b - a) * ac.x) / area) {}
  Value At(Vec2 offset) const { return Start + PerX * offset.x + PerY * offset.y; }

  Value Start;
  Value PerX;
  Value PerY;
};

// Worked out from the upper end, so that two triangles that share the edge get the very same answer.
float EdgeX(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * ((y - upper.y) / (lower.y - upper.y));
}

// The first pixel whose centre isn't before `edge`, from `low` to `high`.
int FirstPixel(float edge, int low, int high) {
  return static_cast<int>(std::ceil(std::clamp(edge - 0.5f, static_cast<float>(low), static_cast<float>(high))));
}

// Only the pixels within `clip` are drawn, each as it would be without.
void DrawTriangle(Bitmap& target, const PixelBox& clip, const Bitmap& page, const Vertex& a, const Vertex& b,
                  const Vertex& c) {
  constexpr float kLeastArea = 1e-6f;
  const Vec2 ab = b.Position - a.Position;
  const Vec2 ac = c.Position - a.Position;
  const float area = ab.x * ac.y - ab.y * ac.x;
  const Vec2 pageSize{static_cast<float>(page.Width), static_cast<float>(page.Height)};
  const auto texelOf = [&](const Vertex& vertex) { return vertex.Uv * pageSize - Vec2{0.5f, 0.5f}; };
  if (!(std::abs(area) > kLeastArea) || !std::isfinite((a.Uv + b.Uv + c.Uv).Length())) return;
  const Gradient<Vec2> texels(texelOf(a), texelOf(b), texelOf(c), ab, ac, area);
  const Gradient<Channels> tints(Unpack(a.Color) / 255, Unpack(b.Color) / 255, Unpack(c.Color) / 255, ab, ac, area);

  std::array corners{a.Position, b.Position, c.Position};
  std::ranges::sort(corners, {}, &Vec2::y);
  const auto [top, middle, bottom] = corners;
  for (int y = FirstPixel(top.y, clip.Top, clip.Bottom), endY = FirstPixel(bottom.y, clip.Top, clip.Bottom); y < endY;
       ++y) {
    const float centerY = y + 0.5f;
    const float longX = EdgeX(top, bottom, centerY);
    const float shortX = centerY < middle.y ? EdgeX(top, middle, centerY) : EdgeX(middle, bottom, centerY);
    const int firstX = FirstPixel(std::min(longX, shortX), clip.Left, clip.Right);
    const int endX = FirstPixel(std::max(longX, shortX), clip.Left, clip.Right);
    const Vec2 offset = Vec2{0.5f, centerY} - a.Position;
    const Vec2 rowTexel = texels.At(offset);
    const Channels rowTint = tints.At(offset);
    Pixel* row = &target.At(0, y);
    for (int x = firstX; x < endX; ++x) {
      const auto steps = static_cast<float>(x);
      const Channels color = Sample(page, rowTexel + texels.PerX * steps) * (rowTint + tints.PerX * steps);
      // Nothing at all leaves the pixel as it is, which is opaque.
      if (color[0] == 0 && color[1] == 0 && color[2] == 0 && color[3] == 0) continue;
      row[x] = PackOpaque(color + Unpack(row[x]) * (1 - color[3] * (1.0f / 255)));
    }
  }
}

// The channels in 16-bit lanes, for arithmetic in integers.
using Wide = std::uint16_t __attribute__((vector_size(16)));

// x * y / 255, rounded, for each channel.
Wide Times(Wide x, Wide y) {
  const Wide product = x * y + 128;
  return (product + (product >> 8)) >> 8;
}

// From `a` towards `b` by `weight` / 256, for each lane.
Wide Towards(Wide a, Wide b, Wide weight) { return (a * (256 - weight) + b * weight + 128) >> 8; }

// Two pixels' channels, the first's in the low four lanes.
Wide WidenTwo(Pixel first, Pixel second) {
  using Bytes = std::uint8_t __attribute__((vector_size(8)));
  const auto word = std::bit_cast<std::uint32_t>(first) | std::uint64_t{std::bit_cast<std::uint32_t>(second)} << 32;
  return __builtin_convertvector(std::bit_cast<Bytes>(word), Wide);
}

// Keeps the low byte of each channel.
std::array<Pixel, 2> NarrowTwo(Wide value) {
  using Bytes = std::uint8_t __attribute__((vector_size(8)));
  return std::bit_cast<std::array<Pixel, 2>>(__builtin_convertvector(value, Bytes));
}

// Where the pixels along one axis of an upright rectangle sample its page: for each, the texel before its centre and
// the weight of the next one, out of 256.
struct AxisSamples {
  int First = 0;
  int End = 0;
  std::vector<int> Texels;
  std::vector<std::uint16_t> Weights;

  // The pixels between the edges `from` and `to`, and from `low` to `high`, on a page `texels` long whose texel
  // coordinates, from the centre of its first texel, are `texelFrom` and `texelTo` there.
  void Fill(float from, float to, float texelFrom, float texelTo, int low, int high, int texels) {
    First = FirstPixel(from, low, high);
    End = FirstPixel(to, low, high);
    Texels.clear();
    Weights.clear();
    const float perPixel = (texelTo - texelFrom) / (to - from);
    for (int pixel = First; pixel < End; ++pixel) {
      const float texel = std::clamp(texelFrom + (pixel + 0.5f - from) * perPixel, 0.0f, texels - 1.01f);
      const int before = static_cast<int>(texel);
      const auto weight = static_cast<std::uint16_t>((texel - before) * 256 + 0.5f);
      Texels.push_back(weight == 256 ? before + 1 : before);
      Weights.push_back(weight == 256 ? 0 : weight);
    }
  }
};

// True if a quad is a rectangle with level and upright sides whose texture runs along them, and whose colour changes,
// if at all, only from top to bottom: the shape of nearly everything drawn.
bool IsUpright(const Vertex* quad) {
  const bool firstSideLevel = quad[0].Position.y == quad[1].Position.y;
  for (int side = 0; side < 4; ++side) {
    const Vertex& from = quad[side];
    const Vertex& to = quad[(side + 1) % 4];
    const bool level = (side % 2 == 0) == firstSideLevel;
    const bool fits =
        level ? from.Position.y == to.Position.y && from.Position.x != to.Position.x && from.Uv.y == to.Uv.y &&
                    from.Color == to.Color
              : from.Position.x == to.Position.x && from.Position.y != to.Position.y && from.Uv.x == to.Uv.x;
    if (!fits) return false;
  }
  return true;
}

// Draws an upright quad a row at a time, with no edge to follow and the texel steps worked out once for each column
// and row, in integers. It covers the pixels that its two triangles would, and differs from them by a rounding at most.
class UprightFill {
 public:
  void Draw(Bitmap& target, const PixelBox& clip, const Bitmap& page, const Vertex* quad) {
    const Vertex& a = quad[0];
    const Vertex& c = quad[2];
    const Vertex& left = a.Position.x < c.Position.x ? a : c;
    const Vertex& right = &left == &a ? c : a;
    const Vertex& top = a.Position.y < c.Position.y ? a : c;
    const Vertex& bottom = &top == &a ? c : a;
    const Vec2 span = right.Position - left.Position + bottom.Position - top.Position;
    if (!std::isfinite((span + a.Uv + c.Uv).Length())) return;
    columns_.Fill(left.Position.x, right.Position.x, left.Uv.x * page.Width - 0.5f, right.Uv.x * page.Width - 0.5f,
                  clip.Left, clip.Right, page.Width);
    rows_.Fill(top.Position.y, bottom.Position.y, top.Uv.y * page.Height - 0.5f, bottom.Uv.y * page.Height - 0.5f,
               clip.Top, clip.Bottom, page.Height);
    for (int y = rows_.First; y < rows_.End; ++y) {
      const float down = (y + 0.5f - top.Position.y) / (bottom.Position.y - top.Position.y);
      const Pixel tint = top.Color == bottom.Color ? top.Color : Mix(top.Color, bottom.Color, down);
      const std::size_t index = static_cast<std::size_t>(y - rows_.First);
      DrawRow_(&target.At(0, y), &page.At(0, rows_.Texels[index]), page.Width, rows_.Weights[index], tint);
    }
  }

 private:
  static Pixel Mix(Pixel from, Pixel to, float t) {
    const auto mix = [t](std::uint8_t a, std::uint8_t b) {
      return static_cast<std::uint8_t>(Lerp(a, b, Clamp01(t)) + 0.5f);
    };
    return {mix(from.R, to.R), mix(from.G, to.G), mix(from.B, to.B), mix(from.A, to.A)};
  }

  // Two pixels at a time, each channel in a 16-bit lane. The blend has no branch: a weight of 0 and an opacity of 0 or
  // 255 give, in these roundings, exactly the sample, the pixel as it was and the colour drawn.
  void DrawRow_(Pixel* row, const Pixel* upper, int pageWidth, std::uint16_t down, Pixel tint) const {
    constexpr Pixel kNeutral{255, 255, 255, 255};
    const Pixel* lower = upper + pageWidth;
    const bool tinted = tint != kNeutral;
    const Wide tints = WidenTwo(tint, tint);
    const Wide downs = Wide{} + down;
    const auto draw = [&](int x, int next) {
      const std::size_t first = static_cast<std::size_t>(x - columns_.First);
      const std::size_t second = static_cast<std::size_t>(next - columns_.First);
      const int a = columns_.Texels[first];
      const int b = columns_.Texels[second];
      const std::uint16_t acrossA = columns_.Weights[first];
      const std::uint16_t acrossB = columns_.Weights[second];
      // With no weight, the next texel isn't read: it may be past the page.
      const int nextA = acrossA == 0 ? a : a + 1;
      const int nextB = acrossB == 0 ? b : b + 1;
      const Wide across{acrossA, acrossA, acrossA, acrossA, acrossB, acrossB, acrossB, acrossB};
      Wide color = Towards(WidenTwo(upper[a], upper[b]), WidenTwo(upper[nextA], upper[nextB]), across);
      if (down != 0) {
        color =
            Towards(color, Towards(WidenTwo(lower[a], lower[b]), WidenTwo(lower[nextA], lower[nextB]), across), downs);
      }
      if (tinted) color = Times(color, tints);
      const Wide opacity = __builtin_shufflevector(color, color, 3, 3, 3, 3, 7, 7, 7, 7);
      Wide blended = color + Times(WidenTwo(row[x], row[next]), 255 - opacity);
      blended = blended > 255 ? Wide{} + 255 : blended;
      blended |= Wide{0, 0, 0, 255, 0, 0, 0, 255};
      return NarrowTwo(blended);
    };
    int x = columns_.First;
    for (; x + 1 < columns_.End; x += 2) {
      const std::array<Pixel, 2> pixels = draw(x, x + 1);
      row[x] = pixels[0];
      row[x + 1] = pixels[1];
    }
    if (x < columns_.End) row[x] = draw(x, x)[0];
  }

  AxisSamples columns_;
  AxisSamples rows_;
};

// Draws the quads of `list` from the place `from` to `end` in drawing order whose boxes, in `boxes`, overlap `clip`,
// within it.
void DrawWithin(Bitmap& target, const PixelBox& clip, const DrawList& list, const std::vector<PixelBox>& boxes,
                std::size_t from = 0, std::size_t end = Damage::kEveryQuad) {
  UprightFill upright;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Bitmap& page = Atlas::Shared().Pages().at(batch.Page).Image;
    for (std::size_t first = batch.First; first < batch.First + batch.Count; first += 4) {
      if (first / 4 < from) continue;
      if (first / 4 >= end) return;
      if (!boxes[first / 4].Overlaps(clip)) continue;
      const Vertex* corners = &list.Vertices()[first];
      if (IsUpright(corners)) {
        upright.Draw(target, clip, page, corners);
        continue;
      }
      DrawTriangle(target, clip, page, corners[0], corners[1], corners[2]);
      DrawTriangle(target, clip, page, corners[0], corners[2], corners[3]);
    }
  }
}

}  // namespace

void SoftwareRenderer::Render(const DrawList& list, int width, int height) {
  picture_ = Bitmap(width, height, kClearColor);
  MeasureQuads_(list);
  DrawWithin(picture_, {0, 0, width, height}, list, quadBoxes_);
}

// Each box of `target` starts from the same box of `under` (or is cleared, without one), and the quads of `list` from
// `from` on are drawn over it; or, where a quad from there on hides the whole box, only that and those over it.
void RedrawBoxes(Bitmap& target, const Bitmap* under, std::span<const PixelBox> boxes, const DrawList& list,
                 const std::vector<PixelBox>& quadBoxes, const Damage& damage, std::size_t from,
                 std::size_t end = Damage::kEveryQuad) {
  const PixelBox whole{0, 0, target.Width, target.Height};
  for (const PixelBox& box : boxes) {
    const PixelBox clip = box.Intersect(whole);
    if (clip.IsEmpty()) continue;
    if (const std::optional<std::size_t> hider = damage.HiddenUnder(clip, end); hider && *hider >= from) {
      DrawWithin(target, clip, list, quadBoxes, *hider, end);
      continue;
    }
    for (int y = clip.Top; y < clip.Bottom; ++y) {
      Pixel* row = &target.At(clip.Left, y);
      if (under) {
        std::copy_n(&under->At(clip.Left, y), clip.Right - clip.Left, row);
      } else {
        std::fill_n(row, clip.Right - clip.Left, kClearColor);
      }
    }
    DrawWithin(target, clip, list, quadBoxes, from, end);
  }
}

const std::vector<PixelBox>& SoftwareRenderer::Update(const DrawList& list, int width, int height) {
  const std::vector<PixelBox>& boxes = damage_.Compare(list, width, height);
  if (picture_.Width != width || picture_.Height != height) {
    Render(list, width, height);
    return boxes;
  }
  if (boxes.empty()) return boxes;
  MeasureQuads_(list);
  // Where a large quad moves, the quads under it are drawn once into their own picture, kept as the rest moves over
  // it; only what changes among them is drawn there again, and each box of the window starts from it. A pixel is
  // blended from its quads in their order, so it comes out as when drawn from the bottom.
  const std::size_t lowest = damage_.LowestLargeChange();
  if (lowest == Damage::kEveryQuad || lowest == 0) {
    RedrawBoxes(picture_, nullptr, boxes, list, quadBoxes_, damage_, 0);
    return boxes;
  }
  if (under_.Width != width || under_.Height != height) under_ = Bitmap(width, height, kClearColor);
  RedrawBoxes(under_, nullptr, underDamage_.Compare(list, width, height, lowest), list, quadBoxes_, underDamage_, 0,
              lowest);
  RedrawBoxes(picture_, &under_, boxes, list, quadBoxes_, damage_, lowest);
  return boxes;
}

void SoftwareRenderer::MeasureQuads_(const DrawList& list) {
  const PixelBox whole{0, 0, picture_.Width, picture_.Height};
  const std::span<const Vertex> vertices = list.Vertices();
  quadBoxes_.clear();
  for (std::size_t first = 0; first < vertices.size(); first += 4) {
    quadBoxes_.push_back(PixelsOf(vertices.subspan(first, 4), whole));
  }
}

}  // namespace zandrel
