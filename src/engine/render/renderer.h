// The processor's renderer, which turns a draw list into pixels for pictures and for windows without a graphics card.
#pragma once

#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/damage.h"

namespace zandrel {

class DrawList;

// What shows where nothing is drawn.
inline constexpr Pixel kClearColor{7, 8, 20, 255};

// Follows the graphics card's rules (pixel centres, shared edges drawn once, bilinear sampling), so that its pictures
// show what a window would. A pixel comes out the same whether the whole picture is drawn or only a box around it.
class SoftwareRenderer {
 public:
  // Clears a picture of that many pixels and draws the list on it, with the shared atlas.
  void Render(const DrawList& list, int width, int height);
  // Clears `boxes` of the last picture and draws the list again within them; the other pixels stay as they were.
  void Redraw(const DrawList& list, std::span<const PixelBox> boxes);
  const Bitmap& Picture() const { return picture_; }

 private:
  void MeasureQuads_(const DrawList& list);

  Bitmap picture_;
  // For each quad of the list, the pixels that it may touch.
  std::vector<PixelBox> quadBoxes_;
};

}  // namespace zandrel
