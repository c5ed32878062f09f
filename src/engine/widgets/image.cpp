/*
 * Turns a sprite and its style into mesh pieces. BuildMesh_ picks the rectangle and the atlas
 * region, then sends the shadow and after it the picture through AddPieces_, which cuts them into
 * a grid of spans or a pie. Setters store a value and invalidate the mesh, so drawing works later
 * from the stored state. A scrolling style turns updates on, and each update goes through
 * SetUvOffset, which invalidates the mesh again.
 */
#include "engine/widgets/image.h"

#include <numbers>

#include "engine/scene/object.h"
#include "engine/sprites/picture.h"

namespace zandrel {
namespace {

constexpr Color kMissingColor = Color::FromRgb(0xff00ff);
constexpr Color kShadowColor{0.03f, 0.03f, 0.1f, 0.62f};
constexpr float kShadowDrop = 0.016f;  // Of the picture's height.

// A stretch of one axis, and the fractions of the picture at its ends.
struct Span {
  float From;
  float To;
  float PictureFrom;
  float PictureTo;

  // Divides by the span's length, so a span of no length mustn't be asked.
  float PictureAt(float position) const { return Lerp(PictureFrom, PictureTo, (position - From) / (To - From)); }
};

// Calls `visit` with each span of one axis (&Vec2::x or &Vec2::y) of `rect`.
template <class Visit>
void ForEachSpan(const Image& image, const Rect& rect, float Vec2::*axis, Visit&& visit) {
  const float from = rect.min.*axis;
  const float to = rect.max.*axis;
  const Vec2 own = image.GetSprite().Size();
  if (image.Style().Mode == ImageMode::Sliced) {
    // Corners shrink to half the stretch when two don't fit: with a length of 30 and a slice of 20
    // each gets 15. `cut` still comes from the full slice, so a squeezed corner shows its whole
    // picture.
    const float corner = std::min(image.Style().Slice.*axis, (to - from) / 2);
    const float cut = image.Style().Slice.*axis / own.*axis;
    visit(Span{from, from + corner, 0, cut});
    visit(Span{from + corner, to - corner, cut, 1 - cut});
    visit(Span{to - corner, to, 1 - cut, 1});
    return;
  }
  float tile = image.Style().Mode == ImageMode::Tiled ? own.*axis : to - from;
  float offset = image.UvOffset().*axis;
  if (image.Style().Mode == ImageMode::Cover) {
    // A 200 by 100 sprite over a 100 by 100 rectangle takes the larger ratio, 1, so its tile is
    // 200 wide. The offset becomes (100 - 200) / 2 / 200 = -0.25, which starts it 50 before the
    // left edge and centres it.
    tile = own.*axis * std::max(rect.Width() / own.x, rect.Height() / own.y);
    offset += (to - from - tile) / 2 / tile;
  }
  // The subtraction leaves more than -1 and at most 0, so the first tile starts at or before the
  // edge and no gap opens there. An offset of 0.25 gives -0.75: the picture moves a quarter tile
  // towards `to`.
  const float first = from + (offset - std::ceil(offset)) * tile;
  for (int i = 0; first + i * tile < to; ++i) visit(Span{first + i * tile, first + (i + 1) * tile, 0, 1});
}

// A fan with one triangle for each eighth of a turn, as each eighth ends at a corner or the middle of a side.
void AddPie(Mesh& mesh, const AtlasRegion& region, const Rect& rect, const Paint& paint, float turns) {
  const auto corner = [&](Vec2 fraction) {
    return Mesh::Corner{rect.min + rect.Size() * fraction, fraction, Lerp(paint.Bottom, paint.Top, fraction.y)};
  };
  const auto rim = [&](float eighths) {
    const float angle = std::copysign(eighths, turns) * std::numbers::pi_v<float> / 4;
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Scales the ray until its longer part is 0.5, which puts its end on the edge of the square.
    // One eighth points along (0.71, 0.71) and lands on the corner (1, 1).
    return corner(Vec2{0.5f, 0.5f} + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  const float end = std::abs(turns) * 8;
  for (float eighth = 0; eighth < end; ++eighth) {
    mesh.AddTriangle(region, corner({0.5f, 0.5f}), rim(eighth), rim(std::min(eighth + 1, end)));
  }
}

}  // namespace

Rect FilledPart(Rect rect, FillDirection direction, float amount) {
  // At 0.25 a rectangle 200 wide gives up 150; Right takes that off the right side, and so grows
  // from the left. The round directions get the whole rectangle back.
  const Vec2 rest = rect.Size() * (1 - amount);
  if (direction == FillDirection::Right) rect.max.x -= rest.x;
  if (direction == FillDirection::Left) rect.min.x += rest.x;
  if (direction == FillDirection::Up) rect.max.y -= rest.y;
  if (direction == FillDirection::Down) rect.min.y += rest.y;
  return rect;
}

void Image::SetSprite(Sprite sprite) {
  if (sprite == sprite_) return;
  if (sprite.Size() != sprite_.Size()) GetObject().Rect().InvalidateLayout();
  sprite_ = std::move(sprite);
  InvalidateMesh_();
}

void Image::SetStyle(const ImageStyle& style) {
  style_ = style;
  SetUpdating_(style.Scroll != Vec2{});
  InvalidateMesh_();
}

void Image::SetFillAmount(float amount) {
  if (std::exchange(fillAmount_, Clamp01(amount)) != Clamp01(amount)) InvalidateMesh_();
}

void Image::SetUvOffset(Vec2 offset) {
  // Whole tiles make no difference to a repeating picture, so 1.25 is kept as 0.25 and -1.25 as
  // -0.25. A long scroll thus doesn't lose precision in an ever larger number.
  uvOffset_ = {std::fmod(offset.x, 1.f), std::fmod(offset.y, 1.f)};
  InvalidateMesh_();
}

std::optional<float> Image::PreferredWidth() {
  if (!sprite_.GetPicture()) return std::nullopt;
  return sprite_.Size().x;
}

std::optional<float> Image::PreferredHeight(float width) {
  if (!sprite_.GetPicture()) return std::nullopt;
  return width * sprite_.Size().y / sprite_.Size().x;
}

void Image::OnUpdate_(float deltaTime) { SetUvOffset(uvOffset_ + style_.Scroll * deltaTime); }

void Image::BuildMesh_(Mesh& mesh, const MeshContext& context) {
  if (sprite_.IsMissing()) mesh.AddRect(context.Rect, Atlas::Shared().White(), kMissingColor);
  if (!sprite_.GetPicture() || context.Rect.IsEmpty()) return;

  const Rect rect = PictureRect_(context.Rect);
  const bool keepsOwnSize = style_.Mode == ImageMode::Sliced || style_.Mode == ImageMode::Tiled;
  const Vec2 pixels = (keepsOwnSize ? sprite_.Size() : rect.Size()) * context.PixelScale;
  const Picture& picture = *sprite_.GetPicture();
  const Paint* paint = style_.Paint ? &*style_.Paint : sprite_.GetPaint();
  if (style_.Shadow.value_or(paint != nullptr)) {
    const Vec2 drop{0, rect.Height() * kShadowDrop};
    AddPieces_(mesh, picture.RegionFor(pixels, Picture::Look::Silhouette), {rect.min - drop, rect.max - drop},
               {kShadowColor, kShadowColor});
  }
  mesh.SetBlend(style_.Additive ? Blend::Additive : Blend::Normal);
  const Picture::Look look = context.Greyed ? Picture::Look::Grey : Picture::Look::Plain;
  AddPieces_(mesh, picture.RegionFor(pixels, look), rect, paint ? *paint : Paint{});
}

Rect Image::PictureRect_(const Rect& rect) const {
  if (style_.Mode != ImageMode::Fit) return rect;
  const Vec2 own = sprite_.Size();
  const Vec2 half = own * std::min(rect.Width() / own.x, rect.Height() / own.y) / 2;
  return {rect.Center() - half, rect.Center() + half};
}

void Image::AddPieces_(Mesh& mesh, const AtlasRegion& region, const Rect& rect, const Paint& paint) const {
  if (style_.Direction == FillDirection::Clockwise) return AddPie(mesh, region, rect, paint, fillAmount_);
  if (style_.Direction == FillDirection::Anticlockwise) return AddPie(mesh, region, rect, paint, -fillAmount_);

  const Rect visible = FilledPart(rect, style_.Direction, fillAmount_);
  // Measured over the whole rectangle, not the piece, so the gradient runs on across tiles and
  // stays put as the fill grows.
  const auto colorAt = [&](float y) { return Lerp(paint.Bottom, paint.Top, (y - rect.min.y) / rect.Height()); };
  ForEachSpan(*this, rect, &Vec2::y, [&](const Span& row) {
    ForEachSpan(*this, rect, &Vec2::x, [&](const Span& column) {
      const Rect piece = visible.Intersect({{column.From, row.From}, {column.To, row.To}});
      if (piece.IsEmpty()) return;
      // A piece cut short by the fill takes the matching part of the picture: a 64-unit tile cut
      // at 48 ends at 0.75.
      const AtlasRegion part = region.Part({column.PictureAt(piece.min.x), row.PictureAt(piece.min.y)},
                                           {column.PictureAt(piece.max.x), row.PictureAt(piece.max.y)});
      mesh.AddGradientRect(piece, part, colorAt(piece.max.y), colorAt(piece.min.y));
    });
  });
}

}  // namespace zandrel
