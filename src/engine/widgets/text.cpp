/*
 * Keeps a label's text and style, and works out what to draw in cached steps, each done when first
 * needed: a key is resolved to text, the text is shaped, the shape is arranged in a box and the
 * layout is painted. InvalidateShape_ includes InvalidateSize_, which includes InvalidateMesh_,
 * and a setter calls the one that its value requires. Labels in a size group read each other's
 * fitting size, so a change of shape or size in one invalidates the meshes of all.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/object.h"
#include "engine/text/text_language.h"
#include "engine/text/text_layout.h"

namespace zandrel {

struct Text::Cache {
  bool IsResolved = false;
  bool IsShaped = false;
  ShapedText Shaped;
  LanguageLook Look;

  std::optional<TextBox> ArrangedFor;
  TextLayout Layout;
  // Alone, without its group.
  std::optional<TextBox> FittedFor;
  float FittingSize = 0;

  std::optional<float> Width;
  std::optional<float> HeightMeasuredAt;
  float Height = 0;

  // Present while the label is on an object.
  std::optional<TextLanguage::Listener> Language;
};

Text::Text() : cache_(std::make_unique<Cache>()) {
  SetBakesColor_(true);
  SetSnapsToPixels_(true);
}

// The group holds plain pointers to its members, so a label must leave it before it is gone.
Text::~Text() { JoinSizeGroup(nullptr); }

float TextSizeGroup::Size() const {
  float size = std::numeric_limits<float>::max();
  for (const Text* member : members_) size = std::min(size, member->FittingSize_());
  return size;
}

void TextSizeGroup::Changed_() const {
  for (Text* member : members_) member->InvalidateMesh_();
}

void Text::JoinSizeGroup(std::shared_ptr<TextSizeGroup> group) {
  if (sizeGroup_) {
    // Leaves before Changed_ runs, so that a label under destruction isn't called, and before the
    // assignment below, which may free the group.
    std::erase(sizeGroup_->members_, this);
    sizeGroup_->Changed_();
  }
  sizeGroup_ = std::move(group);
  if (sizeGroup_) {
    sizeGroup_->members_.push_back(this);
    sizeGroup_->Changed_();
  }
}

void Text::OnAttach_() {
  cache_->Language.emplace([this] {
    cache_->IsResolved = false;
    InvalidateShape_();
  });
}

void Text::OnDestroy_() { cache_->Language.reset(); }

// The caller names the least invalidation that will do. A new minimum size or ellipsis needs only
// InvalidateMesh_: it alters the TextBox, and LayoutIn_ arranges again when the box differs.
template <typename T>
void Text::Change_(T& field, const T& value, void (Text::*invalidate)()) {
  if (field == value) return;
  field = value;
  (this->*invalidate)();
}

void Text::InvalidateShape_() {
  cache_->IsShaped = false;
  InvalidateSize_();
}

void Text::InvalidateSize_() {
  // Reset even though the box may stay the same, as the text to arrange in it may differ.
  cache_->ArrangedFor.reset();
  cache_->FittedFor.reset();
  if (sizeGroup_) sizeGroup_->Changed_();
  cache_->Width.reset();
  cache_->HeightMeasuredAt.reset();
  InvalidateMesh_();
  // The listener exists only between OnAttach_ and OnDestroy_, so it also tells whether there is
  // an object to ask.
  if (cache_->Language) GetObject().Rect().InvalidateLayout();
}

void Text::SetText(std::string_view text) { SetContent_(text, false); }

void Text::SetLiteralText(std::string_view text) { SetContent_(text, true); }

void Text::SetContent_(std::string_view text, bool literal) {
  // With a key set, text_ may hold its translation and equal the new text. The key must still go,
  // or a change of language would replace the text.
  if (key_.empty() && text == text_ && literal == literal_) return;
  text_ = text;
  key_.clear();
  literal_ = literal;
  InvalidateShape_();
}

void Text::SetKey(std::string_view key) {
  if (!key.empty() && key == key_) return;
  key_ = key;
  text_.clear();
  literal_ = false;
  cache_->IsResolved = false;
  InvalidateShape_();
}

const std::string& Text::GetText() const {
  if (!key_.empty() && !std::exchange(cache_->IsResolved, true)) text_ = TextLanguage::Resolve(key_);
  return text_;
}

std::string Text::VisibleText() const { return markup_ && !literal_ ? StripMarkup(GetText()) : GetText(); }

void Text::SetMarkup(bool markup) { Change_(markup_, markup, &Text::InvalidateShape_); }
void Text::SetFont(Font font) { Change_(font_, font, &Text::InvalidateShape_); }
void Text::SetFontSize(float size) { Change_(fontSize_, std::max(1.f, size), &Text::InvalidateShape_); }

void Text::SetMinFontSize(float size) { Change_(minFontSize_, size, &Text::InvalidateMesh_); }
void Text::SetLineSpacing(float spacing) { Change_(lineSpacing_, spacing, &Text::InvalidateSize_); }
void Text::SetAlignment(Vec2 alignment) { Change_(alignment_, alignment, &Text::InvalidateMesh_); }
void Text::SetWrap(bool wrap) { Change_(wrap_, wrap, &Text::InvalidateSize_); }
void Text::SetEllipsis(bool ellipsis) { Change_(ellipsis_, ellipsis, &Text::InvalidateMesh_); }
void Text::SetVerticalOverflow(bool overflow) { Change_(verticalOverflow_, overflow, &Text::InvalidateMesh_); }
void Text::SetHorizontalOverflow(bool overflow) { Change_(horizontalOverflow_, overflow, &Text::InvalidateSize_); }

void Text::SetBottomColor(std::optional<Color> color) { Change_(paint_.BottomFill, color, &Text::InvalidateMesh_); }
void Text::SetOutlineWidth(float width) { Change_(paint_.OutlineWidth, width, &Text::InvalidateMesh_); }
void Text::SetOutlineColor(Color color) { Change_(paint_.OutlineColor, color, &Text::InvalidateMesh_); }
void Text::SetShadowOffset(Vec2 offset) { Change_(paint_.ShadowOffset, offset, &Text::InvalidateMesh_); }
void Text::SetShadowColor(Color color) { Change_(paint_.ShadowColor, color, &Text::InvalidateMesh_); }

const ShapedText& Text::Shaped_() const {
  if (!cache_->IsShaped) {
    const std::string& text = GetText();
    cache_->Look = TextLanguage::LookOf(font_);
    cache_->Shaped.Shape(markup_ && !literal_ ? ParseMarkup(text) : ParseLiteral(text), cache_->Look.Font,
                         TextLanguage::GetHanStyle(), fontSize_);
    cache_->IsShaped = true;
  }
  return cache_->Shaped;
}

Vec2 Text::PreferredSize() {
  RectTransform& rect = GetObject().Rect();
  rect.UpdateLayout();
  return {*PreferredWidth(), *PreferredHeight(rect.Size().x)};
}

std::optional<float> Text::PreferredWidth() {
  if (!cache_->Width) cache_->Width = std::ceil(Shaped_().Measure(kUnbounded, 1).x);
  return cache_->Width;
}

std::optional<float> Text::PreferredHeight(float width) {
  // The cases without wrapping share one cache entry, so such a label isn't measured again for
  // each new width.
  if (!wrap_ || horizontalOverflow_ || width <= 0) width = kUnbounded;
  if (cache_->HeightMeasuredAt != width) {
    const ShapedText& shaped = Shaped_();
    cache_->Height = std::ceil(shaped.Measure(width, lineSpacing_ * cache_->Look.LineSpacingRatio).y);
    cache_->HeightMeasuredAt = width;
  }
  return cache_->Height;
}

TextBox Text::BoxIn_(Vec2 size) const {
  // Called for its side effect: it fills in Look, which the fields below read. For MinScale, a
  // minimum of 12 at size 24 gives 0.5; one above the font size gives 1, so nothing may shrink.
  Shaped_();
  return {.Width = horizontalOverflow_ ? kUnbounded : std::max(size.x, 0.f),
          .Height = verticalOverflow_ || cache_->Look.VerticalOverflow ? kUnbounded : size.y,
          .LineSpacing = lineSpacing_ * cache_->Look.LineSpacingRatio,
          .MinScale = Clamp01(minFontSize_ / fontSize_),
          .Alignment = alignment_.x,
          .Wrap = wrap_,
          .Ellipsis = ellipsis_};
}

const TextLayout& Text::LayoutIn_(Vec2 size) const {
  const ShapedText& shaped = Shaped_();
  TextBox box = BoxIn_(size);
  // Size() asks each member, this label included, for FittingSize_. That arranges the plain BoxIn_
  // without a MaxScale, so the calls don't run in a circle. A group size of 18 limits a label of
  // size 30 to 0.6.
  if (sizeGroup_) box.MaxScale = std::min(1.f, sizeGroup_->Size() / fontSize_);
  if (cache_->ArrangedFor != box) {
    shaped.Arrange(box, cache_->Layout);
    cache_->ArrangedFor = box;
  }
  return cache_->Layout;
}

Vec2 Text::CornerIn_(const Rect& rect) const {
  // The alignment shares out the spare height: 40 of text in 100 leaves 60, so the text hangs 30
  // below the top at 0.5 and right at the top at 1.
  const float spareHeight = rect.Height() - LayoutIn_(rect.Size()).Height;
  return {rect.min.x + (horizontalOverflow_ ? rect.Width() * alignment_.x : 0),
          rect.max.y - spareHeight * (1 - alignment_.y)};
}

float Text::FittingSize_() const {
  const TextBox box = BoxIn_(GetObject().Rect().LocalRect().Size());
  if (cache_->FittedFor != box) {
    // A layout of its own, so that the one kept for drawing isn't overwritten.
    TextLayout alone;
    Shaped_().Arrange(box, alone);
    cache_->FittingSize = fontSize_ * alone.Scale;
    cache_->FittedFor = box;
  }
  return cache_->FittingSize;
}

const TextLayout& Text::GetLayout() const { return LayoutIn_(GetObject().Rect().LocalRect().Size()); }

Vec2 Text::LayoutCorner() const { return CornerIn_(GetObject().Rect().LocalRect()); }

bool Text::Overflows() const { return !GetText().empty() && GetLayout().Overflows; }

std::optional<char32_t> Text::MissingCharacter() const { return Shaped_().MissingCharacter(); }

void Text::BuildMesh_(Mesh& mesh, const MeshContext& context) {
  paint_.Fill = GetColor().WithAlpha(1);
  // Both calls pass the same size, so neither rearranges the layout that the other refers to, in
  // whatever order the arguments are evaluated.
  PaintText(LayoutIn_(context.Rect.Size()), paint_, CornerIn_(context.Rect), context.PixelScale, mesh);
}

}  // namespace zandrel
