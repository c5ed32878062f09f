// Two-dimensional geometry (y points up) and colours.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zandrel {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  // Multiplies component by component, as for a scale; it is no dot product.
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Compares exactly, without a tolerance, so two results of different arithmetic may differ in
  // the last bit.
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::hypot(x, y); }
};

// Nothing keeps `min` below `max`: Intersect and Expand can give an inverted box, which IsEmpty
// reports.
struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // All four edges count as inside, so a box of no size still contains its one point although
  // IsEmpty is true for it.
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  // Boxes that lie apart give an inverted one: 0 to 1 and 2 to 3 on x give a `min` of 2 and a
  // `max` of 1. Test the result with IsEmpty before using its size.
  constexpr Rect Intersect(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // A negative margin shrinks the box, and inverts it once twice the margin exceeds a side.
  constexpr Rect Expand(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  constexpr bool operator==(const Rect&) const = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  // The defaults are the identity map.
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  // For directions and sizes, which a move of the origin must not change.
  constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  // `inner` is applied first: with an outer scale of 2 and an inner move by (3, 0), the point (1,
  // 0) goes to (4, 0) and then to (8, 0).
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  // The factor by which areas grow: 6 for a scale of 2 by 3, negative where the map mirrors, and 0
  // where it flattens the plane.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens the plane has no inverse; it gives the one that sends every point to zero.
  Affine Inverse() const;
  constexpr bool operator==(const Affine&) const = default;
};

// Components run from 0 to 1; alpha is not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Bits above the lowest 24 are ignored. 0x336699 gives 0.2, 0.4 and 0.6.
  static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// NaN fails the comparison and so gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0.f; }
// `t` is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// How full a bar is: between 0 and 1, and 0 for an empty whole.
constexpr float Fraction(double part, double whole) {
  // Testing `whole` first avoids a division by zero. 3 of 4 gives 0.75, and 5 of 4 gives 1.
  return whole > 0 ? Clamp01(static_cast<float>(part / whole)) : 0;
}

}  // namespace zandrel
