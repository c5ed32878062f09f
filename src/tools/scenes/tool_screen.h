// What the tool scenes share: a screen of their own on the lobby's static canvas, and the modules that it needs.
#pragma once

#include <string_view>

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

}  // namespace zandrel
