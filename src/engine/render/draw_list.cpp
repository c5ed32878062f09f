/*
 * Walks the visible canvases of a world and turns their graphics into textured quads in pixels,
 * grouped into batches by atlas page. AddObject_ goes down the object tree, and AddGraphic_ moves,
 * tints and clips the quads of each mesh and appends them to `drawn_`. Place_ then assigns each
 * stretch of vertices on one page to a batch and notes it as a run. Gather_ comes last, as it
 * needs the final count of every batch to lay the runs out batch by batch.
 */
#include "engine/render/draw_list.h"

#include "engine/render/graphic.h"
#include "engine/scene/canvas.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_walk.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

// Half a step of an 8-bit channel: a lower alpha rounds to 0.
constexpr float kInvisibleAlpha = 0.5f / 255;
constexpr float kUnscaledTolerance = 1e-3f;
constexpr std::size_t kFirstCapacity = 4096;
// How many batches a quad looks back over for one of its page.
constexpr std::size_t kMostBatchesPassed = 64;

// Multiplies premultiplied colours, in 8.8 fixed point.
class Tinter {
 public:
  // The colours are premultiplied, so the tint's alpha scales red, green and blue as well.
  explicit Tinter(Color tint)
      : r_(Fixed_(tint.r * tint.a)), g_(Fixed_(tint.g * tint.a)), b_(Fixed_(tint.b * tint.a)), a_(Fixed_(tint.a)) {}

  // Factors lie in 0 to 256, and only 256 has that bit set, so the AND is 256 only when all four
  // are.
  bool IsNeutral() const { return (r_ & g_ & b_ & a_) == kOne; }
  Pixel Apply(Pixel color) const {
    return {Scale_(color.R, r_), Scale_(color.G, g_), Scale_(color.B, b_), Scale_(color.A, a_)};
  }

 private:
  static constexpr unsigned kOne = 256;
  static unsigned Fixed_(float value) { return static_cast<unsigned>(Clamp01(value) * kOne + 0.5f); }
  // Rounded to nearest, and a factor of 256 keeps the channel: 255 * 256 + 128 is 65408, which
  // gives 255.
  static std::uint8_t Scale_(unsigned channel, unsigned factor) { return (channel * factor + kOne / 2) / kOne; }

  unsigned r_, g_, b_, a_;
};

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto mix = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(Lerp(a, b, Clamp01(t)) + 0.5f);
  };
  const Pixel a = from.Color;
  const Pixel b = to.Color;
  return {Lerp(from.Position, to.Position, t),
          Lerp(from.Uv, to.Uv, t),
          {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B), mix(a.A, b.A)}};
}

// A quad with what the four sides of a clip have cut from it.
struct Polygon {
  // Keeps the side of `limit` on `axis` that `sign` points to.
  void Cut(float Vec2::*axis, float limit, float sign) {
    const auto depth = [&](const Vertex& vertex) { return (vertex.Position.*axis - limit) * sign; };
    if (std::all_of(Corners.begin(), Corners.begin() + Count, [&](const Vertex& v) { return depth(v) >= 0; })) return;
    // A copy, because the kept corners are written over the ones still to be read.
    const Polygon whole = *this;
    Count = 0;
    // One side can write two corners, its start and its crossing, so the loop goes on only while
    // two places are free.
    for (std::size_t i = 0; i < whole.Count && Count + 2 <= Corners.size(); ++i) {
      const Vertex& from = whole.Corners[i];
      const Vertex& to = whole.Corners[(i + 1) % whole.Count];
      if (depth(from) >= 0) Corners[Count++] = from;
      if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
      // The ends lie on different sides, so the divisor is never 0. From x = -10 to x = 30 with a
      // limit of 0, the depths are -10 and 30 and the crossing is at 0.25.
      Corners[Count] = Between(from, to, depth(from) / (depth(from) - depth(to)));
      Corners[Count++].Position.*axis = limit;
    }
  }

  std::array<Vertex, 10> Corners;
  std::size_t Count = 0;
};

Rect Union(const Rect& a, const Rect& b) {
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// Boxes that only touch share no pixel.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool IsUnscaled(const Affine& transform) {
  return std::abs(transform.xAxis.x - 1) < kUnscaledTolerance && std::abs(transform.yAxis.y - 1) < kUnscaledTolerance;
}

}  // namespace

void DrawList::Build(World& world) {
  world.UpdateLayout();
  stage_ = world.GetStage();
  const float scale = stage_.PixelScale();
  // World y points up and pixel y down, with the world's origin mid-screen: at scale 2 on 800 by
  // 600, (10, 20) lands on (420, 260).
  worldToPixels_ = {{scale, 0}, {0, -scale}, stage_.ScreenSize() / 2};
  Atlas::Shared().BeginFrame(scale);
  // A scene shows little of the last one, so it starts on empty pages, and its pictures share as few as they can.
  if (const SceneToken scene = world.CurrentScene(); scene && !scene_) {
    scene_ = scene;
    Atlas::Shared().Clear();
  }
  used_ = 0;
  batches_.clear();
  batchBounds_.clear();
  runs_.clear();
  for (const Canvas* canvas : world.VisibleCanvases()) {
    AddObject_(canvas->GetObject(), WalkState::Of(canvas->GetObject(), stage_));
  }
  Gather_();
}

void DrawList::AddObject_(const Object& object, WalkState state) {
  if (state.Tint.a < kInvisibleAlpha) return;
  if (const float scale = object.DrawScale(); scale != 1) {
    // Scales about the centre of the object's box, which stays put: with a centre at 50 and a
    // scale of 2, the origin moves by -50 and 50 maps to 100 - 50. The children inherit it through
    // `state`.
    state.ToWorld = state.ToWorld * Affine{{scale, 0}, {0, scale}, state.Local.Center() * (1 - scale)};
  }
  for (Graphic* graphic : object.Graphics()) {
    if (graphic->IsEnabled()) AddGraphic_(*graphic, state);
  }
  // Tested after the object's own graphics, which are cut by `Clip` and not by `ChildClip`.
  if (state.ChildClip.IsEmpty()) return;
  for (const Object* child : object.Children()) {
    if (IsWalkedWithParent(*child)) AddObject_(*child, state.Enter(*child, stage_));
  }
}

void DrawList::AddGraphic_(Graphic& graphic, const WalkState& state) {
  if (graphic.GetColor().a < kInvisibleAlpha) return;
  const Mesh& mesh = graphic.MeshFor({state.Shape, stage_.PixelScale(), state.Greyed});
  if (mesh.Quads().empty()) return;

  Affine toPixels = worldToPixels_ * state.ToWorld;
  if (graphic.SnapsToPixels() && IsUnscaled(state.ToWorld)) {
    toPixels.origin = {std::floor(toPixels.origin.x + 0.5f), std::floor(toPixels.origin.y + 0.5f)};
  }
  const Rect clip = BoxAround(state.Clip, worldToPixels_);
  const Rect bounds = BoxAround(mesh.Bounds(), toPixels);
  const Rect shown = bounds.Intersect(clip);
  if (shown.IsEmpty() || !std::isfinite(bounds.Width() + bounds.Height())) return;
  // When the clip takes nothing off the mesh's bounds, its quads go straight into `drawn_` without
  // being cut.
  const bool whole = shown == bounds;

  const Tinter tinter(state.Tint * graphic.DrawColor());
  const bool tinted = !tinter.IsNeutral();
  std::array<Vertex, 4> toClip;
  std::size_t runStart = used_;
  int runPage = mesh.Quads().front().Page;
  for (const Quad& quad : mesh.Quads()) {
    // A finished run is placed before the next quad is appended, since Place_ takes everything
    // from the run's start to `used_`.
    if (quad.Page != runPage) Place_(std::exchange(runPage, quad.Page), shown, std::exchange(runStart, used_));
    Vertex* out = whole ? Append_() : toClip.data();
    for (const Vertex& corner : quad.Corners) {
      *out++ = {toPixels.Apply(corner.Position), corner.Uv, tinted ? tinter.Apply(corner.Color) : corner.Color};
    }
    if (!whole) AddClipped_(toClip, clip);
  }
  Place_(runPage, shown, runStart);
}

void DrawList::AddClipped_(const std::array<Vertex, 4>& corners, const Rect& clip) {
  Polygon polygon{{corners[0], corners[1], corners[2], corners[3]}, corners.size()};
  polygon.Cut(&Vec2::x, clip.min.x, 1);
  polygon.Cut(&Vec2::x, clip.max.x, -1);
  polygon.Cut(&Vec2::y, clip.min.y, 1);
  polygon.Cut(&Vec2::y, clip.max.y, -1);
  // A fan of quads around the first corner.
  for (std::size_t i = 1; i + 1 < polygon.Count; i += 2) {
    // Five corners give the quads 0 1 2 3 and 0 3 4 4, the last corner repeated to fill the quad.
    // Fewer than three corners give none.
    Vertex* out = Append_();
    for (const std::size_t corner : {std::size_t{0}, i, i + 1, std::min(i + 2, polygon.Count - 1)}) {
      *out++ = polygon.Corners[corner];
    }
  }
}

Vertex* DrawList::Append_() {
  // Both the size and `used_` stay multiples of four, so equality is enough to tell that no quad
  // fits. Growing may move the vertices, so a returned pointer holds only until the next call.
  if (used_ == drawn_.size()) drawn_.resize(std::max(used_ * 2, kFirstCapacity));
  return drawn_.data() + std::exchange(used_, used_ + 4);
}

void DrawList::Place_(int page, const Rect& box, std::size_t first) {
  const std::size_t count = used_ - first;
  if (count == 0) return;
  std::size_t chosen = batches_.size();
  if (!batches_.empty() && batches_.back().Page == page) {
    chosen = batches_.size() - 1;
  } else {
    // After the last batch that it overlaps, the first of its page.
    std::size_t after = batches_.size();
    while (after > 0 && batches_.size() - after < kMostBatchesPassed && !Overlap(batchBounds_[after - 1], box)) --after;
    // The overlapped batch itself may be joined, as its newer quads are drawn over its older ones.
    // With pages 0, 1, 2 and a box that overlaps only the second batch, a quad of page 1 joins it,
    // but one of page 0 needs a new batch, or it would be drawn beneath.
    if (after > 0 && batches_.size() - after < kMostBatchesPassed) --after;
    for (std::size_t i = after; i < batches_.size(); ++i) {
      if (batches_[i].Page == page) {
        chosen = i;
        break;
      }
    }
  }
  if (chosen == batches_.size()) {
    batches_.push_back({page, 0, 0});
    batchBounds_.push_back(box);
  } else {
    batchBounds_[chosen] = Union(batchBounds_[chosen], box);
  }
  batches_[chosen].Count += count;
  // Runs that follow one another in `drawn_` and go to the same batch become one copy in Gather_.
  if (runs_.empty() || runs_.back().Batch != chosen) {
    runs_.push_back({first, 0, chosen});
  }
  runs_.back().Count += count;
}

void DrawList::Gather_() {
  // A single batch is already contiguous in `drawn_` and starts at 0, and Vertices() then reads
  // from there.
  if (batches_.size() <= 1) return;
  if (gathered_.size() < drawn_.size()) gathered_.resize(drawn_.size());
  std::size_t first = 0;
  // Each batch starts where the one before ends: counts of 8, 4 and 12 give starts of 0, 8 and 12.
  for (Batch& batch : batches_) batch.First = std::exchange(first, first + batch.Count);
  gatherEnds_.clear();
  for (const Batch& batch : batches_) gatherEnds_.push_back(batch.First);
  // Runs are copied in the order drawn, so overlapping quads within a batch keep their order.
  for (const Run& run : runs_) {
    std::size_t& end = gatherEnds_[run.Batch];
    std::copy_n(&drawn_[run.First], run.Count, &gathered_[std::exchange(end, end + run.Count)]);
  }
}

}  // namespace zandrel
