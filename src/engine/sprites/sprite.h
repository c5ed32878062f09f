// `Sprite`, the cheap value by which a picture is named and passed around.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace zandrel {

class Picture;

// A vertical gradient that colours a white glyph.
struct Paint {
  Color Top;
  Color Bottom;

  bool operator==(const Paint&) const = default;
};

// Keys:
//   "icon/crown"       a white glyph
//   "ui/ring"          content/art/ui/ring.svg or .png
//   "icon/crown:gold"  painted from the theme's colour "gold" down to "gold-dark", with a drop shadow
//   "currency/coin"    an alias: <Sprite name="currency/coin" source="icon/two-coins:gold"/> in an XML file under art/
class Sprite {
 public:
  // No picture: an Image shows nothing.
  Sprite() = default;
  // An empty key is no picture; an unknown one gives a missing sprite.
  explicit Sprite(std::string_view key);
  // A drawing or a PNG as the shipped content holds them. No picture if the bytes are neither.
  static Sprite FromBytes(std::string_view bytes);
  // A picture from a server or a player's folder: a PNG within bounds, decoded down (`Picture::DecodeFromOutside`), or
  // no picture. Any thread.
  static Sprite FromOutside(std::string_view bytes);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Key() const;
  bool IsMissing() const;
  // The picture's own size; zero without one.
  Vec2 Size() const;

  // For the widgets that draw it. Both may be null.
  const Picture* GetPicture() const;
  const Paint* GetPaint() const;

 private:
  struct Data;
  static std::shared_ptr<const Data> Find_(std::string_view key);
  static Data Load_(std::string_view key);

  std::shared_ptr<const Data> data_;
};

}  // namespace zandrel
