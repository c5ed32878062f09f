// A frame's quads, ready for a renderer.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/stage.h"
#include "engine/scene/world.h"

namespace zandrel {

class Graphic;
class Object;
struct WalkState;

// Clipping is done here, on the quads, so that only a change of atlas page starts a new batch. A quad joins the
// earliest batch of its page that is drawn after everything it overlaps, so quads are drawn out of order only where
// they don't overlap, and glyphs and sprites on different pages don't split a screen into a batch for each label.
class DrawList {
 public:
  // A run of Vertices(), four to a quad.
  struct Batch {
    int Page = 0;
    std::size_t First = 0;
    std::size_t Count = 0;
  };

  void Build(World& world);

  // Positions are pixels from the top left.
  std::span<const Vertex> Vertices() const { return {batches_.size() > 1 ? gathered_.data() : drawn_.data(), used_}; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  void AddObject_(const Object& object, WalkState state);
  void AddGraphic_(Graphic& graphic, const WalkState& state);
  void AddClipped_(const std::array<Vertex, 4>& corners, const Rect& clip);
  // Room for one more quad, in drawing order.
  Vertex* Append_();
  // Puts the quads from the vertex `first` on in a batch; `box` is around them.
  void Place_(int page, const Rect& box, std::size_t first);
  // Puts the quads of each batch together.
  void Gather_();

  Stage stage_;
  SceneToken scene_;
  Affine worldToPixels_;
  // Both only ever grow; the first `used_` are this frame's, in the order drawn, and then by batch where there are
  // several.
  std::vector<Vertex> drawn_;
  std::vector<Vertex> gathered_;
  std::size_t used_ = 0;
  std::vector<Batch> batches_;
  // For each batch, a box around its quads.
  std::vector<Rect> batchBounds_;
  // Vertices drawn one after another that go to one batch.
  struct Run {
    std::size_t First = 0;
    std::size_t Count = 0;
    std::size_t Batch = 0;
  };
  std::vector<Run> runs_;
  // Where the next quad of each batch goes, while gathering.
  std::vector<std::size_t> gatherEnds_;
};

}  // namespace zandrel
