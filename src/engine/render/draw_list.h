// A frame's quads, ready for a renderer.
#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/stage.h"

namespace zandrel {

class Graphic;
class Object;
class World;
struct WalkState;

// Clipping is done here, on the quads, so that only a change of atlas page starts a new batch.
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
  std::span<const Vertex> Vertices() const { return {vertices_.data(), used_}; }
  const std::vector<Batch>& Batches() const { return batches_; }

 private:
  void AddObject_(const Object& object, WalkState state);
  void AddGraphic_(Graphic& graphic, const WalkState& state);
  void AddClipped_(const std::array<Vertex, 4>& corners, int page, const Rect& clip);
  // Room for one more quad.
  Vertex* Append_(int page);

  Stage stage_;
  Affine worldToPixels_;
  // Only ever grows; the first `used_` are this frame's.
  std::vector<Vertex> vertices_;
  std::size_t used_ = 0;
  std::vector<Batch> batches_;
};

}  // namespace zandrel
