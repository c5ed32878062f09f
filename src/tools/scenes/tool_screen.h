// What the tool scenes share: a screen of their own on the lobby's static canvas, and the modules that it needs.
#pragma once

#include <string_view>

#include "engine/scene/world.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "framework/view/view.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

// Builds the screen's XML on the lobby's static canvas, and binds its view.
template <class View>
View& BuildToolScreen(std::string_view xml) {
  View& view = detail::Adopt<View>(InstantiateXml(xml, &Inject<GameCanvas, LobbyStaticCanvasAttr>()->GetObject()));
  view.SetUp();
  return view;
}

// The game's time scale as a tool sets it, for as long as the tool's scene lasts: leaving the scene puts back the
// scale that it found, so that a tool left paused or hurried does not hold the next scene so.
class ToolTimeScale {
 public:
  ToolTimeScale() : found_(World::Current().TimeScale()) {}
  ToolTimeScale(const ToolTimeScale&) = delete;
  ToolTimeScale& operator=(const ToolTimeScale&) = delete;
  ~ToolTimeScale() {
    if (World::Exists()) World::Current().SetTimeScale(found_);
  }

  void Set(float scale) const { World::Current().SetTimeScale(scale); }

 private:
  float found_;
};

}  // namespace zandrel
