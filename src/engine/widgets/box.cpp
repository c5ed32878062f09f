// Every layer of a box is nine quads that mirror and stretch one small picture of a corner, coloured by their vertices.
// Boxes of any size and colour therefore share a handful of atlas entries.
#include "engine/widgets/box.h"

#include <fmt/format.h>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

constexpr float kLargestCorner = 400;  // Pixels; a larger corner is drawn magnified.
constexpr float kBlurPixels = 8;       // A blur gains nothing from more.
// Below the atlas's large size, so that a radial face shares the page of the glyphs and frames drawn over it: the
// falloff is smooth, and magnifying it loses nothing.
constexpr int kSpotSize = 128;
constexpr float kGlossHeight = 0.44f;
constexpr float kGlossInset = 0.07f;

float SmoothStep(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}

// `coverage` is asked about each pixel's centre, with y up.
template <class Coverage>
Bitmap PaintMask(int size, Coverage&& coverage) {
  Bitmap mask(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float alpha = coverage(Vec2{x + 0.5f, size - y - 0.5f});
      mask.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(alpha * 255 + 0.5f)};
    }
  }
  return mask;
}

// The bottom left corner of a rounded rectangle, in pixels: solid, an outline `Stroke` wide, or blurred.
struct Corner {
  float Radius;
  float Stroke;
  float Blur;

  int Outside() const { return CeilToInt(Blur) + 1; }
  int Size() const { return Outside() + CeilToInt(std::max({Radius, Stroke, Blur})) + 2; }

  float CoverageAt(Vec2 pixel) const {
    const Vec2 fromCentre = Vec2{1, 1} * (Outside() + Radius) - pixel;
    const float beyond = Vec2{std::max(fromCentre.x, 0.f), std::max(fromCentre.y, 0.f)}.Length();
    const float depth = Radius - beyond - std::min(std::max(fromCentre.x, fromCentre.y), 0.f);
    if (Blur > 0) return SmoothStep(0.5f + depth / (2 * Blur));
    return Clamp01(depth + 0.5f) - (Stroke > 0 ? Clamp01(depth - Stroke + 0.5f) : 0);
  }

  const AtlasRegion& Region() const {
    return Atlas::Shared().FindOrAdd(fmt::format("c{} {} {}", Radius, Stroke, Blur), [this] {
      return PaintMask(Size(), [this](Vec2 pixel) { return CoverageAt(pixel); });
    });
  }
};

const AtlasRegion& SoftSpot() {
  return Atlas::Shared().FindOrAdd("spot", [] {
    return PaintMask(kSpotSize, [](Vec2 pixel) {
      return SmoothStep(1 - (pixel * 2 / kSpotSize - Vec2{1, 1}).Length());
    });
  });
}

struct Layer {
  zandrel::Rect Rect;
  float Radius;
  Color First;
  Color Second = First;
  bool IsHorizontal = false;
  float Stroke = 0;
  float Blur = 0;

  Color ColorAt(Vec2 point) const {
    const float along = IsHorizontal ? (point.x - Rect.min.x) / Rect.Width() : (Rect.max.y - point.y) / Rect.Height();
    return Lerp(First, Second, Clamp01(along));
  }
};

float FittingRadius(const Rect& rect, float radius) {
  return std::max(0.f, std::min({radius, rect.Width() / 2, rect.Height() / 2}));
}

void AddLayer(Mesh& mesh, const Layer& layer, float pixelScale) {
  if (layer.Rect.IsEmpty() || (layer.First.a == 0 && layer.Second.a == 0)) return;
  const float radius = FittingRadius(layer.Rect, layer.Radius);
  float scale = std::min(pixelScale, kLargestCorner / std::max(radius, 1.f));
  if (layer.Blur > 0) scale = std::min(scale, kBlurPixels / layer.Blur);
  const auto pixels = [scale](float units) { return std::round(units * scale * 4) / 4; };
  const Corner corner{pixels(radius), layer.Stroke > 0 ? std::max(1.f, pixels(layer.Stroke)) : 0, pixels(layer.Blur)};
  const AtlasRegion& region = corner.Region();

  const Rect outer = layer.Rect.Expand(corner.Outside() / scale);
  const float whole = corner.Size() / scale;
  const Vec2 reach{std::min(whole, outer.Width() / 2), std::min(whole, outer.Height() / 2)};
  const Vec2 lines[] = {outer.min, outer.min + reach, outer.max - reach, outer.max};
  const Vec2 fractions[] = {{}, reach / whole, reach / whole, {}};
  const auto at = [&](int column, int row) {
    const Vec2 point{lines[column].x, lines[row].y};
    return Mesh::Corner{point, {fractions[column].x, fractions[row].y}, layer.ColorAt(point)};
  };
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const bool isHollow = layer.Stroke > 0 && row == 1 && column == 1;
      if (isHollow || lines[column + 1].x <= lines[column].x || lines[row + 1].y <= lines[row].y) continue;
      mesh.AddQuad(region, at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row + 1));
    }
  }
}

void AddFace(Mesh& mesh, const BoxStyle& style, const Rect& face, float radius, float pixelScale) {
  const Color second = style.Color2.value_or(style.Color);
  if (style.Gradient == Gradient::Radial) {
    AddLayer(mesh, {face, radius, second}, pixelScale);
    mesh.AddRect(face, SoftSpot(), style.Color);
  } else {
    AddLayer(mesh, {face, radius, style.Color, second, style.Gradient == Gradient::Horizontal}, pixelScale);
  }
}

void AddGloss(Mesh& mesh, float opacity, const Rect& face, float radius, float pixelScale) {
  const float inset = std::min(face.Width(), face.Height()) * kGlossInset;
  Rect gloss = face.Expand(-inset);
  gloss.min.y = face.max.y - face.Height() * kGlossHeight;
  AddLayer(mesh, {gloss, radius - inset, Color{}.WithAlpha(opacity), Color{}.WithAlpha(opacity / 2)}, pixelScale);
}

// A bar too short for its round ends gets thinner instead, and so stays inside its track.
Rect FilledBox(const Rect& whole, const BoxStyle& style, float amount) {
  const Rect part = FilledPart(whole, style.Direction, amount);
  const float radius = FittingRadius(whole, style.Radius);
  const Vec2 inset{std::max(0.f, radius - part.Height() / 2), std::max(0.f, radius - part.Width() / 2)};
  return {part.min + inset, part.max - inset};
}

}  // namespace

void Box::SetStyle(const BoxStyle& style) {
  style_ = style;
  InvalidateMesh_();
}

void Box::SetColors(Color first, std::optional<Color> second) {
  style_.Color = first;
  style_.Color2 = second;
  InvalidateMesh_();
}

void Box::SetFillAmount(float amount) {
  if (std::exchange(fillAmount_, Clamp01(amount)) != Clamp01(amount)) InvalidateMesh_();
}

void Box::BuildMesh_(Mesh& mesh, const MeshContext& context) {
  const Rect rect = FilledBox(context.Rect, style_, fillAmount_);
  if (fillAmount_ == 0 || rect.IsEmpty()) return;
  const float radius = FittingRadius(rect, style_.Radius);
  const float scale = context.PixelScale;
  mesh.SetBlend(style_.Additive ? Blend::Additive : Blend::Normal);

  if (style_.Shadow > 0) {
    const Rect cast{rect.min + style_.ShadowOffset, rect.max + style_.ShadowOffset};
    AddLayer(mesh,
             {.Rect = cast, .Radius = radius + style_.Shadow / 2, .First = style_.ShadowColor, .Blur = style_.Shadow},
             scale);
  }
  // The face ends under an opaque border, or it would show as a fringe around it.
  const float tuck = style_.BorderColor.a == 1 ? style_.Border / 2 : 0;
  Rect face = rect.Expand(-tuck);
  if (style_.Lip > 0) {
    AddLayer(mesh, {{face.min, {face.max.x, face.max.y - style_.Lip}}, radius - tuck, style_.LipColor}, scale);
    face.min.y += style_.Lip;
  }
  AddFace(mesh, style_, face, radius - tuck, scale);
  if (style_.Gloss > 0) AddGloss(mesh, style_.Gloss, face, radius - tuck, scale);
  if (style_.Border > 0) {
    const Color lower = style_.BorderColor2.value_or(style_.BorderColor);
    AddLayer(mesh,
             {.Rect = rect, .Radius = radius, .First = style_.BorderColor, .Second = lower, .Stroke = style_.Border},
             scale);
  }
}

}  // namespace zandrel
