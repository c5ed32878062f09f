// The renderers that show their pictures in a window, drawing only what has changed since the last.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace zandrel {

class DrawList;

class IWindowRenderer {
 public:
  virtual ~IWindowRenderer() = default;
  // Shows `list`, unless it draws just what the last one did. Answers whether it waited for the display's next
  // picture, as a synchronised present does.
  virtual bool Present(const DrawList& list, int width, int height) = 0;
  // The window's pixels are lost: the next list is drawn whole.
  virtual void Expose() = 0;
  virtual bool DrawsOnProcessor() const = 0;
};

// The graphics card's, if there is one that blends premultiplied colours and draws on the card; else the software
// renderer's, a box at a time, into the window's surface. `SDL_RENDER_DRIVER`, if set, names the one to use.
std::unique_ptr<IWindowRenderer> MakeWindowRenderer(SDL_Window& window);

}  // namespace zandrel
