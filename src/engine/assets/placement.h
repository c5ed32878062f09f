// Turns the placement and layout attributes of an element into the values of its rectangle.
#pragma once

#include <optional>

#include "engine/scene/layout.h"
#include "engine/scene/rect_transform.h"

namespace zandrel {

class AttributeReader;
class Value;

// What an element's placement depends on in its parent.
struct Surroundings {
  std::optional<LayoutStyle> Layout;
  bool FitsWidth = false;
  bool FitsHeight = false;
};

struct Placement {
  void ApplyTo(RectTransform& rect) const;
  Surroundings ForChildren() const { return {Layout, Sizing.FitWidth, Sizing.FitHeight}; }

  Vec2 AnchorMin;
  Vec2 AnchorMax;
  Vec2 Pivot;
  Vec2 Position;
  Vec2 SizeDelta;
  Vec2 Scale{1, 1};
  float Rotation = 0;
  zandrel::Sizing Sizing;
  std::optional<LayoutStyle> Layout;
};

Padding ReadPadding(const Value& insets);
Placement ReadPlacement(AttributeReader& attributes, const Surroundings& parent);

}  // namespace zandrel
