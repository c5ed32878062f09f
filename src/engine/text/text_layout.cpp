#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/text/font_face.h"
#include "engine/text/text_language.h"
#include "engine/text/unicode.h"

namespace zandrel {
namespace {

// In ems, and the same for every face, so that a label doesn't jump when its script changes. The baseline centres
// capitals and ideographs in their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaseline = 0.985f;
constexpr float kLeading = kLineHeight - 1;

// A box made from a text's own measures must hold it in spite of rounding.
constexpr float kSlack = 0.05f;

constexpr char32_t kEllipsis = U'\u2026';

// A text of no more characters, and of no more parts between spaces, as Vietnamese's syllables, that holds no
// sentence, is a label: a button's, a tab's, a title's, a field's hint.
constexpr size_t kShortLabelCharacters = 36;
constexpr int kShortLabelParts = 6;
// The share of its box's height that two lines may take for a short label to wrap as a paragraph would.
constexpr float kRoomForTwoLines = 0.75f;

Font Bolder(Font font) { return font == Font::Sans || font == Font::SansBold ? Font::SansBold : Font::SerifBold; }

bool IsControl(char32_t character) { return CategoryOf(character) == UnicodeCategory::Control; }

// Marks, joiners and selectors must be shaped with the letter that they belong to.
bool StaysWith(const FontFace& face, char32_t character) {
  return CategoryOf(character) == UnicodeCategory::Format || (IsMark(character) && face.Has(character));
}

template <typename Row>
float WidthOf(const std::vector<Row>& rows) {
  return std::ranges::max(rows, {}, &Row::Width).Width;
}

template <typename Row>
float HeightOf(const std::vector<Row>& rows, float lineSpacing) {
  float height = rows.front().Size * kLineHeight;
  for (const Row& row : std::span(rows).subspan(1)) height += row.Size * kLineHeight * lineSpacing;
  return height;
}

// The blank above the first line and below the last may stick out.
template <typename Row>
bool FitsHeight(const std::vector<Row>& rows, const TextBox& box, float scale) {
  return (HeightOf(rows, box.LineSpacing) - rows.front().Size * kLeading) * scale <= box.Height + kSlack;
}

template <typename Row>
bool Fits(const std::vector<Row>& rows, const TextBox& box, float scale) {
  return WidthOf(rows) * scale <= box.Width + kSlack && FitsHeight(rows, box, scale);
}

}  // namespace

const TextLayout::Line& TextLayout::LineOf(size_t character) const {
  return *std::prev(std::ranges::upper_bound(Lines.begin() + 1, Lines.end(), character, {}, &Line::FirstCharacter));
}

float TextLayout::CaretX(const Line& line, size_t character) const {
  float x = line.Left;
  for (size_t i = line.FirstGlyph; i < line.EndGlyph && Glyphs[i].Character < character; ++i) x += Glyphs[i].Advance;
  return x;
}

size_t TextLayout::CharacterAt(Vec2 point) const {
  const Line& line = *std::prev(std::ranges::upper_bound(Lines.begin() + 1, Lines.end(), point.y, {}, &Line::Top));
  float x = line.Left;
  for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) {
    const Glyph& glyph = Glyphs[i];
    if (glyph.Advance > 0 && point.x < x + glyph.Advance / 2) return glyph.Character;
    x += glyph.Advance;
  }
  return line.EndCharacter;
}

void ShapedText::Shape(StyledText text, Font font, HanStyle han, float size) {
  characters_ = std::move(text.Characters);
  std::ranges::replace(characters_, U'\t', U' ');
  glyphs_.clear();
  lineBreaks_.clear();
  phraseBreaks_.clear();
  dictionaryBreaks_.clear();
  font_ = font;
  han_ = han;
  size_ = size;

  size_t begin = 0;
  for (const auto& [spanEnd, style] : text.Spans) {
    const Font spanFont = style.Bold ? Bolder(font) : font;
    while (begin < spanEnd) {
      if (IsControl(characters_[begin])) {
        glyphs_.push_back({nullptr, 0, begin++, size, 0, {}, {}});
        continue;
      }
      FontFace& face = FontFace::For(characters_[begin], spanFont, han);
      const auto continuesRun = [&](char32_t next) {
        return !IsControl(next) && (StaysWith(face, next) || &FontFace::For(next, spanFont, han) == &face);
      };
      size_t end = begin + 1;
      while (end < spanEnd && continuesRun(characters_[end])) ++end;
      ShapeRun_(face, begin, end, style);
      begin = end;
    }
  }
}

void ShapedText::ShapeRun_(FontFace& face, size_t begin, size_t end, const SpanStyle& style) {
  std::vector<FaceGlyph> shaped;
  face.Shape(characters_, begin, end, shaped);
  const float size = style.Size.value_or(size_);
  for (const FaceGlyph& glyph : shaped) {
    const Vec2 offset{glyph.Offset.x * size, -glyph.Offset.y * size};
    glyphs_.push_back({&face, glyph.Id, glyph.Character, size, glyph.Advance * size, offset, style.Tint});
  }
}

std::optional<char32_t> ShapedText::MissingCharacter() const {
  for (const TextLayout::Glyph& glyph : glyphs_) {
    if (glyph.Face && glyph.Id == 0) return characters_[glyph.Character];
  }
  return std::nullopt;
}

Vec2 ShapedText::Measure(float width, float lineSpacing) const {
  const std::vector<Row> rows = Wrap_(width);
  return {WidthOf(rows), HeightOf(rows, lineSpacing)};
}

size_t ShapedText::PositionOf_(size_t glyph) const {
  return glyph < glyphs_.size() ? glyphs_[glyph].Character : characters_.size();
}

bool ShapedText::StartsCluster_(size_t glyph) const {
  return glyph == 0 || PositionOf_(glyph) != PositionOf_(glyph - 1);
}

bool ShapedText::MayBreakBefore_(size_t glyph) const {
  if (lineBreaks_.empty()) lineBreaks_ = FindLineBreaks(characters_, TextLanguage::GetWholeWords());
  return StartsCluster_(glyph) && lineBreaks_[PositionOf_(glyph)];
}

bool ShapedText::BreaksPhraseBefore_(size_t glyph) const {
  if (!MayBreakBefore_(glyph)) return false;
  if (phraseBreaks_.empty()) phraseBreaks_ = FindPhraseBreaks(characters_, lineBreaks_);
  return phraseBreaks_[PositionOf_(glyph)];
}

ShapedText::Row ShapedText::MakeRow_(size_t begin, size_t end) const {
  Row row{begin, end, 0, begin == end ? size_ : 0};
  float pen = 0;
  for (size_t i = begin; i < end; ++i) {
    pen += glyphs_[i].Advance;
    if (!IsWhiteSpace(CharacterOf_(i))) row.Width = pen;
    if (glyphs_[i].Face || i == begin) row.Size = std::max(row.Size, glyphs_[i].Size);
  }
  return row;
}

ShapedText::Row ShapedText::NextRow_(size_t begin, float width) const {
  size_t end = begin;
  for (float pen = 0; end < glyphs_.size(); ++end) {
    if (CharacterOf_(end) == U'\n') return MakeRow_(begin, end + 1);
    pen += glyphs_[end].Advance;
    if (pen > width + kSlack && !IsWhiteSpace(CharacterOf_(end))) break;
  }
  if (end == glyphs_.size()) return MakeRow_(begin, end);

  // Between phrases where one ends on the line, else wherever the script lets a line break.
  for (size_t i = end; i > begin; --i) {
    if (BreaksPhraseBefore_(i)) return MakeRow_(begin, i);
  }
  for (size_t i = end; i > begin; --i) {
    if (MayBreakBefore_(i)) return MakeRow_(begin, i);
  }
  // One word is wider than the line: split it where the script would, as a name kept whole, else between letters,
  // taking at least one.
  if (!TextLanguage::GetWholeWords().IsEmpty()) {
    if (dictionaryBreaks_.empty()) dictionaryBreaks_ = FindLineBreaks(characters_);
    for (size_t i = end; i > begin; --i) {
      if (!StartsCluster_(i) || !dictionaryBreaks_[PositionOf_(i)]) continue;
      Row row = MakeRow_(begin, i);
      row.SplitsWord = true;
      return row;
    }
  }
  while (end > begin && !StartsCluster_(end)) --end;
  while (end == begin || (end < glyphs_.size() && !StartsCluster_(end))) ++end;
  Row row = MakeRow_(begin, end);
  row.SplitsWord = true;
  return row;
}

std::vector<ShapedText::Row> ShapedText::Wrap_(float width) const {
  std::vector<Row> rows;
  for (size_t begin = 0; begin < glyphs_.size(); begin = rows.back().End) rows.push_back(NextRow_(begin, width));
  AvoidLoneFragment_(rows, width);
  if (rows.empty() || characters_.back() == U'\n') rows.push_back(MakeRow_(glyphs_.size(), glyphs_.size()));
  return rows;
}

int ShapedText::VisibleClusters_(size_t begin, size_t end) const {
  int count = 0;
  for (size_t i = begin; i < end; ++i) count += StartsCluster_(i) && !IsWhiteSpace(CharacterOf_(i)) ? 1 : 0;
  return count;
}

// A paragraph's last line of one or two characters, such as a question's closing 「か？」, takes along the end of the
// line above: from just after the latest full-width stop or comma where that fits, so that a sentence stays whole,
// else from the latest place between phrases, else from the latest place where the line may break, while the two
// still fit the width.
void ShapedText::AvoidLoneFragment_(std::vector<Row>& rows, float width) const {
  constexpr int kLoneFragment = 2;
  constexpr std::u32string_view kClauseEnds = U"。、！？";
  if (rows.size() < 2 || width == kUnbounded) return;
  Row& above = rows[rows.size() - 2];
  Row& last = rows.back();
  if (above.SplitsWord || CharacterOf_(above.End - 1) == U'\n') return;
  if (VisibleClusters_(last.Begin, last.End) > kLoneFragment) return;
  const auto fits = [&](size_t i) { return MakeRow_(i, last.End).Width <= width + kSlack; };
  const auto takes = [&](size_t i) {
    return MayBreakBefore_(i) && VisibleClusters_(above.Begin, i) > 0 && VisibleClusters_(i, last.End) > kLoneFragment;
  };
  std::optional<size_t> from, fromPhrase;
  for (size_t i = above.End - 1; i > above.Begin && fits(i); --i) {
    if (!takes(i)) continue;
    if (!from) from = i;
    if (!fromPhrase && BreaksPhraseBefore_(i)) fromPhrase = i;
    if (kClauseEnds.find(CharacterOf_(i - 1)) != std::u32string_view::npos) {
      from = fromPhrase = i;
      break;
    }
  }
  if (fromPhrase) from = fromPhrase;
  if (!from) return;
  above = MakeRow_(above.Begin, *from);
  last = MakeRow_(*from, last.End);
}

std::vector<ShapedText::Row> ShapedText::WrapInto_(const TextBox& box, float scale) const {
  return Wrap_(box.Wrap ? box.Width / scale : kUnbounded);
}

// A last line that holds a number alone, parted from the word that it counts ("Unlocks at arena rank / 2"), which
// reads as a line of its own.
bool ShapedText::LeavesANumberAlone_(const std::vector<Row>& rows) const {
  if (rows.size() < 2) return false;
  const Row& last = rows.back();
  if (last.Begin == 0 || CharacterOf_(last.Begin - 1) == U'\n' || VisibleClusters_(last.Begin, last.End) == 0)
    return false;
  for (size_t i = last.Begin; i < last.End; ++i) {
    const char32_t character = CharacterOf_(i);
    if (!IsWhiteSpace(character) && CategoryOf(character) != UnicodeCategory::DecimalNumber) return false;
  }
  return true;
}

// A button's, a tab's or a title's text: a few words, none of them on a line of its own by the text's choice, and no
// sentence, whether it ends the text or another follows it ("Connection lost. Reconnecting…").
bool ShapedText::IsShortLabel_() const {
  constexpr std::u32string_view kSentenceEnds = U".!?。！？";
  if (characters_.empty() || characters_.size() > kShortLabelCharacters) return false;
  int parts = 0;
  for (size_t i = 0; i < characters_.size(); ++i) {
    const bool endsASentence = kSentenceEnds.find(characters_[i]) != std::u32string_view::npos &&
                               (i + 1 == characters_.size() || IsWhiteSpace(characters_[i + 1]));
    if (characters_[i] == U'\n' || endsASentence) return false;
    parts += !IsWhiteSpace(characters_[i]) && (i == 0 || IsWhiteSpace(characters_[i - 1])) ? 1 : 0;
  }
  return parts <= kShortLabelParts;
}

// Whether two lines at the full size leave a quarter of the box blank, as a tile's label has: a line shrunk to fit it
// reads smaller than its neighbours' two, where two lines on a button or a bar fill it from rim to rim.
bool ShapedText::HasRoomForTwoLines_(const TextBox& box) const {
  const float size = size_ * std::min(box.MaxScale, 1.f);
  return size * (kLineHeight * (1 + box.LineSpacing) - kLeading) <= box.Height * kRoomForTwoLines;
}

// Shrinks by whole font sizes, which keeps the number of glyph images small. A short label in a box of about two
// lines keeps to one line while its type need not shrink below the smallest size that it allows: read at a glance,
// two lines read as two labels. Else a smaller size is better than a split word or a number parted from its word;
// where no size avoids the split, the largest that fits wins.
float ShapedText::ChooseScale_(const TextBox& box) const {
  if (box.Wrap && box.Width != kUnbounded && IsShortLabel_() && !HasRoomForTwoLines_(box)) {
    for (float size = size_ * std::min(box.MaxScale, 1.f); size >= size_ * box.MinScale - kSlack; --size) {
      const float scale = size / size_;
      const std::vector<Row> rows = WrapInto_(box, scale);
      if (rows.size() == 1 && Fits(rows, box, scale)) return scale;
    }
  }
  std::optional<float> largestWithSplit;
  for (float size = size_ * std::min(box.MaxScale, 1.f);; --size) {
    const float scale = std::max(size / size_, box.MinScale);
    const std::vector<Row> rows = WrapInto_(box, scale);
    if (Fits(rows, box, scale)) {
      const bool isWhole = std::ranges::none_of(rows, &Row::SplitsWord) && !LeavesANumberAlone_(rows);
      if (box.Height == kUnbounded || isWhole) return scale;
      if (!largestWithSplit) largestWithSplit = scale;
    }
    if (scale <= box.MinScale || size <= 1) return largestWithSplit.value_or(scale);
  }
}

TextLayout::Glyph ShapedText::Ellipsis_() const {
  FontFace& face = FontFace::For(kEllipsis, font_, han_);
  std::vector<FaceGlyph> shaped;
  face.Shape({&kEllipsis, 1}, 0, 1, shaped);
  return {&face, shaped.front().Id, characters_.size(), size_, shaped.front().Advance * size_, {}, {}};
}

// Drops whole letters, and the blanks before them, until the row is no wider than `width`.
ShapedText::Row ShapedText::Shorten_(Row row, float width) const {
  size_t kept = row.Begin;
  float pen = 0;
  for (size_t i = row.Begin; i < row.End && (pen += glyphs_[i].Advance) <= width; ++i) {
    if (StartsCluster_(i + 1) && !IsWhiteSpace(CharacterOf_(i))) kept = i + 1;
  }
  return MakeRow_(row.Begin, kept);
}

void ShapedText::Place_(Row row, bool cut, const TextBox& box, TextLayout& layout) const {
  const float scale = layout.Scale;
  std::optional<TextLayout::Glyph> ellipsis;
  if (cut) {
    ellipsis = Ellipsis_();
    row = Shorten_(row, box.Width / scale - ellipsis->Advance);
    row.Width += ellipsis->Advance;
  }

  const bool endsInBreak = row.End > row.Begin && IsWhiteSpace(CharacterOf_(row.End - 1)) &&
                           (row.End < glyphs_.size() || CharacterOf_(row.End - 1) == U'\n');
  TextLayout::Line line;
  line.FirstGlyph = layout.Glyphs.size();
  line.FirstCharacter = PositionOf_(row.Begin);
  line.EndCharacter = PositionOf_(endsInBreak ? row.End - 1 : row.End);
  line.Height = row.Size * kLineHeight * scale;
  line.Top = layout.Lines.empty() ? 0 : layout.Height + line.Height * (box.LineSpacing - 1);
  line.Left = ((box.Width == kUnbounded ? 0 : box.Width) - row.Width * scale) * box.Alignment;

  Vec2 pen{line.Left, line.Top + row.Size * kBaseline * scale};
  const auto put = [&](TextLayout::Glyph glyph) {
    glyph.Size *= scale;
    glyph.Advance *= scale;
    glyph.Pen = pen + glyph.Pen * scale;
    pen.x += glyph.Advance;
    if (glyph.Face) layout.Glyphs.push_back(glyph);
  };
  for (size_t i = row.Begin; i < row.End; ++i) put(glyphs_[i]);
  if (ellipsis) put(*ellipsis);

  line.EndGlyph = layout.Glyphs.size();
  layout.Lines.push_back(line);
  layout.Width = std::max(layout.Width, row.Width * scale);
  layout.Height = line.Top + line.Height;
}

void ShapedText::Arrange(const TextBox& box, TextLayout& layout) const {
  layout.Glyphs.clear();
  layout.Lines.clear();
  layout.Width = 0;
  layout.Height = 0;
  layout.Scale = ChooseScale_(box);

  std::vector<Row> rows = WrapInto_(box, layout.Scale);
  const size_t allRows = rows.size();
  while (box.Ellipsis && rows.size() > 1 && !FitsHeight(rows, box, layout.Scale)) rows.pop_back();
  layout.Overflows = box.Ellipsis ? !FitsHeight(rows, box, layout.Scale) : !Fits(rows, box, layout.Scale);

  for (const Row& row : rows) {
    const bool hidesRows = &row == &rows.back() && rows.size() < allRows;
    const bool tooWide = box.Ellipsis && row.Width * layout.Scale > box.Width + kSlack;
    Place_(hidesRows ? NextRow_(row.Begin, kUnbounded) : row, hidesRows || tooWide, box, layout);
  }
}

}  // namespace zandrel
