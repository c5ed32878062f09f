/*
 * Gives out layer numbers by name and decides whether a canvas shows: one without a camera of its
 * own takes that of the nearest canvas above it, and its object's layer is then tested against
 * that camera's mask.
 */
#include "engine/scene/canvas.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {
constexpr std::size_t kLayerCount = 32;
}

int LayerNamed(std::string_view name) {
  static std::vector<std::string> names{"Default"};
  // A name not met before yields the index just past the end, so the 33rd gets 32 and throws
  // before it is stored.
  const auto layer = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  if (layer == kLayerCount) throw std::length_error("No layer is left for " + std::string(name));
  if (layer == names.size()) names.emplace_back(name);
  return static_cast<int>(layer);
}

Camera* Canvas::GetCamera() const {
  if (camera_) return camera_.Get();
  for (const Object* outer = GetObject().Parent(); outer; outer = outer->Parent()) {
    if (outer->OwnCanvas()) return outer->OwnCanvas()->GetCamera();
  }
  return nullptr;
}

void Canvas::SetCamera(Camera* camera) { camera_ = camera; }

bool Canvas::IsVisible() const {
  if (!IsRunning()) return false;
  const Camera* camera = GetCamera();
  // The remainder keeps the shift below 32, beyond which it would be undefined.
  const auto layerBit = std::uint32_t{1} << (static_cast<unsigned>(GetObject().Layer()) % kLayerCount);
  return !camera || (camera->IsRunning() && (camera->CullingMask() & layerBit) != 0);
}

void Canvas::OnAttach_() {
  if (!GetObject().Parent()) GetObject().Rect().SetSizeDelta(kStageSize);
  World::Current().canvases_.emplace_back(this);
}

}  // namespace zandrel
