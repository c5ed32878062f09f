// One font file, mapped into memory, that shapes and rasterises glyphs; and the choice of a file for a character.
// Files are opened when a character first needs them and stay open. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"

namespace zandrel {

// Lengths are in ems.
struct FaceGlyph {
  uint32_t Id = 0;         // 0 is the box drawn for a character that the face lacks.
  uint32_t Character = 0;  // Position of the first character that the glyph stands for.
  float Advance = 0;
  Vec2 Offset;
};

// Coverage, one byte a pixel, top row first. Left and Top lead from the pen to the top left corner, y up.
struct GlyphBitmap {
  int Width = 0;
  int Height = 0;
  int Left = 0;
  int Top = 0;
  std::vector<uint8_t> Coverage;
};

class FontFace {
 public:
  // The first face of the font's chain that has the character, or else the first of all.
  static FontFace& For(char32_t character, Font font, HanStyle han);

  // Throws if the file is not a font.
  FontFace(const std::string& path, int indexInFile);
  ~FontFace();

  bool Has(char32_t character) const;

  // Appends the glyphs of the characters from `begin` to `end`; the others give context.
  void Shape(std::u32string_view characters, size_t begin, size_t end, std::vector<FaceGlyph>& glyphs);

  // All in pixels: the em, how far the shape is grown on every side, and its shift to the right.
  GlyphBitmap Rasterize(uint32_t glyph, float size, float growth, float shift);

 private:
  struct Libraries;
  std::unique_ptr<Libraries> libraries_;
};

}  // namespace zandrel
