// The processor's renderer, which turns a draw list into pixels for pictures and for windows without a graphics card.
#pragma once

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
  // Draws the list as a window keeps its picture: only where it differs from the last list given here. Answers those
  // boxes, none when nothing changed.
  const std::vector<PixelBox>& Update(const DrawList& list, int width, int height);
  // The picture is lost: the next update draws it whole.
  void Invalidate() { damage_.Invalidate(); }
  const Bitmap& Picture() const { return picture_; }

 private:
  void MeasureQuads_(const DrawList& list);

  Bitmap picture_;
  Damage damage_;
  // The quads drawn under the lowest large one that moves, kept drawn apart from the picture while it moves, so that
  // its boxes start from them in place of drawing them again.
  Bitmap under_;
  Damage underDamage_;
  // For each quad of the list, the pixels that it may touch.
  std::vector<PixelBox> quadBoxes_;
};

}  // namespace zandrel
