// Turns styled text into placed glyphs: shaping once, then wrapping, shrinking and cutting for any box. Lengths are
// in canvas units, so a layout is the same in every window.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "engine/text/markup.h"

namespace zandrel {

class FontFace;

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// The room that a text gets, and what it may do to fit.
struct TextBox {
  float Width = kUnbounded;
  float Height = kUnbounded;
  float LineSpacing = 1;
  float MinScale = 1;
  float MaxScale = 1;   // Below 1, no larger than this even where the full size would fit.
  float Alignment = 0;  // Of each line: 0 left, 0.5 centred, 1 right.
  bool Wrap = true;
  bool Ellipsis = false;

  bool operator==(const TextBox&) const = default;
};

// Positions count from the box's top left corner, y down. A box of unbounded width is taken to have none.
struct TextLayout {
  struct Glyph {
    FontFace* Face = nullptr;
    uint32_t Id = 0;
    size_t Character = 0;
    float Size = 0;
    float Advance = 0;
    Vec2 Pen;
    std::optional<Color> Tint;
  };

  struct Line {
    size_t FirstGlyph = 0;
    size_t EndGlyph = 0;
    size_t FirstCharacter = 0;
    size_t EndCharacter = 0;  // The last place on this line where a caret can stand.
    float Left = 0;
    float Top = 0;
    float Height = 0;
  };

  // Where a caret before the given character stands, and the reverse.
  const Line& LineOf(size_t character) const;
  float CaretX(const Line& line, size_t character) const;
  size_t CharacterAt(Vec2 point) const;

  std::vector<Glyph> Glyphs;
  std::vector<Line> Lines;  // At least one.
  float Width = 0;
  float Height = 0;
  float Scale = 1;
  bool Overflows = false;
};

class ShapedText {
 public:
  void Shape(StyledText text, Font font, HanStyle han, float size);

  const std::u32string& Characters() const { return characters_; }

  // The first character that no font can draw.
  std::optional<char32_t> MissingCharacter() const;

  // The size at full scale when lines wrap at `width`.
  Vec2 Measure(float width, float lineSpacing) const;

  void Arrange(const TextBox& box, TextLayout& layout) const;

 private:
  // Glyphs from Begin to End, at full scale. Blanks at the end don't count for the width.
  struct Row {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
    float Size = 0;
    bool SplitsWord = false;
  };

  void ShapeRun_(FontFace& face, size_t begin, size_t end, const SpanStyle& style);
  char32_t CharacterOf_(size_t glyph) const { return characters_[glyphs_[glyph].Character]; }
  size_t PositionOf_(size_t glyph) const;
  bool StartsCluster_(size_t glyph) const;
  bool MayBreakBefore_(size_t glyph) const;
  bool BreaksPhraseBefore_(size_t glyph) const;
  Row MakeRow_(size_t begin, size_t end) const;
  Row NextRow_(size_t begin, float width) const;
  std::vector<Row> Wrap_(float width) const;
  void AvoidLoneFragment_(std::vector<Row>& rows, float width) const;
  int VisibleClusters_(size_t begin, size_t end) const;
  bool LeavesANumberAlone_(const std::vector<Row>& rows) const;
  bool IsShortLabel_() const;
  bool HasRoomForTwoLines_(const TextBox& box) const;
  std::vector<Row> WrapInto_(const TextBox& box, float scale) const;
  float ChooseScale_(const TextBox& box) const;
  Row Shorten_(Row row, float width) const;
  TextLayout::Glyph Ellipsis_() const;
  void Place_(Row row, bool cut, const TextBox& box, TextLayout& layout) const;

  std::u32string characters_;
  std::vector<TextLayout::Glyph> glyphs_;       // Pen holds each glyph's offset from its place in the line.
  mutable std::vector<bool> lineBreaks_;        // Found when a line first has to wrap: most labels never do.
  mutable std::vector<bool> phraseBreaks_;      // The better ones among them.
  mutable std::vector<bool> dictionaryBreaks_;  // Those of the script alone, inside the language's whole words too.
  Font font_ = Font::Sans;
  HanStyle han_ = HanStyle::TraditionalChinese;
  float size_ = 0;
};

}  // namespace zandrel
