/*
 * Builds and inverts affine maps and reads hex colours.
 */
#include "engine/base/math.h"

#include <charconv>
#include <numbers>

namespace zandrel {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The inverse axes must exist first: with a scale of 2 and origin (4, 0) they halve, so the
  // inverse origin is (-2, 0).
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
  // refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an alpha of 128 / 255.
  return hasAlpha ? FromRgb(bits >> 8, (bits & 0xff) / 255.f) : FromRgb(bits);
}

}  // namespace zandrel
