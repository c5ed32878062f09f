// A label. Unless told otherwise it reads markup, is centred, wraps at its width and shrinks until it fits its height.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/graphic.h"
#include "engine/text/font.h"
#include "engine/text/glyph_painter.h"

namespace zandrel {

class ShapedText;
class Text;
struct TextBox;
struct TextLayout;

// Labels that stand side by side shrink together: each is drawn no larger than the size that the one shrunk most fits
// at, so that none of them stands out.
class TextSizeGroup {
 public:
  // The largest size at which every label of the group fits its rectangle.
  float Size() const;

 private:
  friend class Text;

  void Changed_() const;

  std::vector<Text*> members_;
};

class Text : public Graphic {
 public:
  static constexpr float kSmallestReadableSize = 18;

  Text();
  ~Text() override;

  // Each of these three replaces what the others set. Whatever a player typed goes through SetLiteralText.
  void SetText(std::string_view text);
  void SetLiteralText(std::string_view text);
  // Shows the key's text, and follows the language.
  void SetKey(std::string_view key);

  const std::string& GetText() const;
  // Empty unless the text comes from a key.
  const std::string& GetKey() const { return key_; }
  // The text as it is read, without its tags.
  std::string VisibleText() const;
  // Set by SetLiteralText: shown as it was given, as a player typed it or a server sent it.
  bool IsLiteral() const { return literal_; }
  // Off, it takes every text literally.
  void SetMarkup(bool markup);

  Font GetFont() const { return font_; }
  void SetFont(Font font);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  // How far it may shrink; not at all if this is the font size or more.
  float MinFontSize() const { return minFontSize_; }
  void SetMinFontSize(float size);
  // Shrinks with the group's other labels.
  void JoinSizeGroup(std::shared_ptr<TextSizeGroup> group);
  // A factor on the distance between lines.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  // Fractions of the rectangle, like a pivot: (0, 1) is the top left corner.
  Vec2 Alignment() const { return alignment_; }
  void SetAlignment(Vec2 alignment);

  // Without wrapping, only line feeds end a line.
  bool Wraps() const { return wrap_; }
  void SetWrap(bool wrap);
  // Ends in "…" what doesn't fit even at the smallest size.
  bool Ellipsis() const { return ellipsis_; }
  void SetEllipsis(bool ellipsis);
  // Lets the text run past its rectangle that way: it then neither shrinks for it nor counts as overflowing.
  bool VerticalOverflow() const { return verticalOverflow_; }
  bool HorizontalOverflow() const { return horizontalOverflow_; }
  void SetVerticalOverflow(bool overflow);
  void SetHorizontalOverflow(bool overflow);

  // Makes the letters fade from the label's colour at their top to this one.
  void SetBottomColor(std::optional<Color> color);
  void SetOutlineWidth(float width);
  void SetOutlineColor(Color color);
  // There is no shadow while its offset is zero. y points up.
  void SetShadowOffset(Vec2 offset);
  void SetShadowColor(Color color);

  // At the full font size: the width without wrapping, and the height when wrapped at the rectangle's width.
  Vec2 PreferredSize();
  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;

  bool Overflows() const;
  // The first character that no font can draw.
  std::optional<char32_t> MissingCharacter() const;

  // The glyphs as they lie in the rectangle, and the local point from which their positions count.
  const TextLayout& GetLayout() const;
  Vec2 LayoutCorner() const;

 private:
  struct Cache;
  friend class TextSizeGroup;

  void OnAttach_() override;
  void OnDestroy_() override;
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override;

  void SetContent_(std::string_view text, bool literal);
  template <typename T>
  void Change_(T& field, const T& value, void (Text::*invalidate)());
  void InvalidateShape_();
  void InvalidateSize_();
  const ShapedText& Shaped_() const;
  TextBox BoxIn_(Vec2 size) const;
  const TextLayout& LayoutIn_(Vec2 size) const;
  // The size at which it fits its rectangle on its own.
  float FittingSize_() const;
  Vec2 CornerIn_(const Rect& rect) const;

  mutable std::string text_;  // A key's text is looked up when it is first needed.
  std::string key_;
  Font font_ = Font::SansBold;
  float fontSize_ = 24;
  float minFontSize_ = kSmallestReadableSize;
  float lineSpacing_ = 1;
  Vec2 alignment_{0.5f, 0.5f};
  bool markup_ = true;
  bool literal_ = false;
  bool wrap_ = true;
  bool ellipsis_ = false;
  bool verticalOverflow_ = false;
  bool horizontalOverflow_ = false;
  TextPaint paint_;
  std::unique_ptr<Cache> cache_;
  std::shared_ptr<TextSizeGroup> sizeGroup_;
};

}  // namespace zandrel
