// The base of the components that draw: images, boxes, texts, particles.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace zandrel {

struct MeshContext {
  // The object's local rectangle.
  zandrel::Rect Rect;
  // Window pixels per stage unit: rasterise at this scale to be sharp.
  float PixelScale = 1;
  // The object or an ancestor is greyed. Vertex colours are greyed for you; coloured pictures need a grey copy.
  bool Greyed = false;
};

// An object's graphics are drawn in the order in which they were added, below its children.
class Graphic : public Component {
 public:
  // Multiplies the mesh's colours as it is drawn, so changing it rebuilds nothing.
  Color GetColor() const { return color_; }
  void SetColor(Color color);

  // Whether the object's rectangle stops pointers. Off at first; an InputHandler catches them without this.
  bool IsRaycastTarget() const { return raycastTarget_; }

  // The cached mesh, rebuilt first if it was invalidated or the context or the atlas's generation has changed.
  const Mesh& MeshFor(const MeshContext& context);
  // What the mesh's colours are multiplied by.
  Color DrawColor() const;
  bool SnapsToPixels() const { return snapsToPixels_; }

 protected:
  // Fills the empty `mesh`, with pictures from Atlas::Shared(). Runs only when a frame is really drawn.
  virtual void BuildMesh_(Mesh& mesh, const MeshContext& context) = 0;
  void InvalidateMesh_() { dirty_ = true; }

  // For a graphic that puts GetColor()'s red, green and blue into its mesh itself, as text with coloured spans does:
  // changing them then rebuilds the mesh, and only the alpha is applied while drawing.
  void SetBakesColor_(bool bakes) { bakesColor_ = bakes; }
  // Moves the local origin to the nearest pixel corner while the object is neither scaled nor turned.
  void SetSnapsToPixels_(bool snaps) { snapsToPixels_ = snaps; }

 private:
  Mesh mesh_;
  MeshContext builtFor_;
  std::uint32_t atlasGeneration_ = 0;
  Color color_{1, 1, 1, 1};
  bool dirty_ = true;
  bool raycastTarget_ = false;
  bool bakesColor_ = false;
  bool snapsToPixels_ = false;
};

}  // namespace zandrel
