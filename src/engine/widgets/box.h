// `Box`, the rounded rectangle or circle of which panels, buttons, bars and glows are made.
#pragma once

#include <optional>

#include "engine/render/graphic.h"
#include "engine/widgets/image.h"

namespace zandrel {

enum class Gradient {
  Vertical,    // From the top down.
  Horizontal,  // From the left.
  Radial,      // From the centre out; with a clear second colour, a glow.
};

// Each second colour ends a gradient; without one the first colour is used throughout.
struct BoxStyle {
  zandrel::Color Color;
  std::optional<zandrel::Color> Color2;
  zandrel::Gradient Gradient = Gradient::Vertical;
  // At most half the shorter side is used, so a large one gives a pill or a circle.
  float Radius = 0;

  // Drawn inside the edge.
  float Border = 0;
  zandrel::Color BorderColor;
  std::optional<zandrel::Color> BorderColor2;

  // How far the shadow blurs outwards. A bright one without an offset is a halo.
  float Shadow = 0;
  zandrel::Color ShadowColor{0, 0, 0, 0.45f};
  Vec2 ShadowOffset;

  // The opacity of a highlight over the upper part.
  float Gloss = 0;
  // The height of the darker band along the bottom that makes a button stand out.
  float Lip = 0;
  zandrel::Color LipColor{0, 0, 0, 1};

  // One of the straight directions.
  FillDirection Direction = FillDirection::Right;
  bool Additive = false;
};

// SetColor tints the whole of it, border and all.
class Box : public Graphic {
 public:
  const BoxStyle& Style() const { return style_; }
  void SetStyle(const BoxStyle& style);
  void SetColors(Color first, std::optional<Color> second = std::nullopt);

  // For bars: the box shrinks to this share of its rectangle and keeps its round ends. Clamped to 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

 private:
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override;

  BoxStyle style_;
  float fillAmount_ = 1;
};

}  // namespace zandrel
