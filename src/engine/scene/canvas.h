// Canvases are the roots of what is drawn; cameras order them and choose among them by layer.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace zandrel {

// The number of the layer of that name, given out at first use; "Default" is 0. Throws at the 33rd name.
int LayerNamed(std::string_view name);

class Camera : public Component {
 public:
  // The canvases of a deeper camera are drawn later, whatever their sorting order.
  int Depth() const { return depth_; }
  void SetDepth(int depth) { depth_ = depth; }
  // One bit for each layer that is drawn and can be touched.
  std::uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

 private:
  int depth_ = 0;
  std::uint32_t cullingMask_ = ~std::uint32_t{0};
};

// On a root it sizes its object to the stage. Further down it lifts a subtree out of its canvas's drawing order and
// clipping, to its own sorting order, for as long as it is enabled.
class Canvas : public Component {
 public:
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // Its own camera, else that of the canvas around it. Canvases without one are drawn above all others.
  Camera* GetCamera() const;
  void SetCamera(Camera* camera);
  // Running, and not culled by its camera.
  bool IsVisible() const;

 private:
  void OnAttach_() override;

  int sortingOrder_ = 0;
  Handle<Camera> camera_;
};

}  // namespace zandrel
