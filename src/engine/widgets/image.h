// `Image` draws a sprite: fitted, stretched, sliced or tiled; tinted; wholly or in part.
#pragma once

#include <optional>

#include "engine/render/graphic.h"
#include "engine/sprites/sprite.h"

namespace zandrel {

enum class ImageMode {
  Fit,      // As large as its proportions allow, centred.
  Cover,    // Fills the rectangle and loses what sticks out.
  Stretch,  // Fills the rectangle exactly.
  Sliced,   // The corners keep their size.
  Tiled,    // Repeats at its own size.
};

// The way a partly filled graphic grows. The round ways start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

struct ImageStyle {
  ImageMode Mode = ImageMode::Fit;
  // Sliced: the size of the corners, in the sprite's own units.
  Vec2 Slice;
  // Takes the place of the sprite's own paint.
  std::optional<zandrel::Paint> Paint;
  // Whether a dark rim and shadow set it off. Unless told otherwise, painted sprites have one.
  std::optional<bool> Shadow;
  // A round fill always draws the whole sprite, neither sliced nor scrolled.
  FillDirection Direction = FillDirection::Right;
  // Sprite sizes a second by which the picture slides, wrapping round.
  Vec2 Scroll;
  bool Additive = false;
};

class Image : public Graphic {
 public:
  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  void SetSprite(std::string_view key) { SetSprite(Sprite(key)); }

  const ImageStyle& Style() const { return style_; }
  void SetStyle(const ImageStyle& style);

  // Clamped to 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // How far the picture has slid, in sprite sizes.
  Vec2 UvOffset() const { return uvOffset_; }
  void SetUvOffset(Vec2 offset);

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;

 private:
  void BuildMesh_(Mesh& mesh, const MeshContext& context) override;
  void OnUpdate_(float deltaTime) override;

  Rect PictureRect_(const Rect& rect) const;
  void AddPieces_(Mesh& mesh, const AtlasRegion& region, const Rect& rect, const Paint& paint) const;

  Sprite sprite_;
  ImageStyle style_;
  float fillAmount_ = 1;
  Vec2 uvOffset_;
};

// The share of `rect` that a straight fill covers.
Rect FilledPart(Rect rect, FillDirection direction, float amount);

}  // namespace zandrel
