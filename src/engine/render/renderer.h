// What turns a draw list into pixels: the graphics card in a window, or the processor for pictures.
#pragma once

#include "engine/render/bitmap.h"

namespace zandrel {

class DrawList;

// What shows where nothing is drawn.
inline constexpr Pixel kClearColor{7, 8, 20, 255};

class IRenderer {
 public:
  virtual ~IRenderer() = default;
  // Clears a target of that many pixels and draws the list on it, with the shared atlas.
  virtual void Render(const DrawList& list, int width, int height) = 0;
};

// Follows the graphics card's rules (pixel centres, shared edges drawn once, bilinear sampling), so that its pictures
// show what a window would.
class SoftwareRenderer final : public IRenderer {
 public:
  void Render(const DrawList& list, int width, int height) override;
  const Bitmap& Picture() const { return picture_; }

 private:
  Bitmap picture_;
};

}  // namespace zandrel
