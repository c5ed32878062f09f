// The renderers that show their pictures in a window.
#pragma once

#include <memory>

#include "engine/render/renderer.h"

struct SDL_Window;

namespace zandrel {

// The graphics card's if there is one that blends premultiplied colours, else the software renderer's.
std::unique_ptr<IRenderer> MakeWindowRenderer(SDL_Window& window);

}  // namespace zandrel
