// The developer's tool scenes, each under its own name.
#include "tools/scenes/tool_scenes.h"
#include "driver/extension.h"

namespace zandrel {
namespace {

const bool kAreRegistered = [] {
  for (const ToolScene& scene : ToolScenes()) RegisterTestScene(scene.Name, scene.Build);
  return true;
}();

}  // namespace
}  // namespace zandrel
