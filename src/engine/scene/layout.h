// Arranges an object's active children in a row, a column or a grid.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace zandrel {

class RectTransform;

enum class LayoutKind { Row, Column, Grid };
// Start is the left or the top.
enum class Align { Start, Center, End };

struct Padding {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

struct LayoutStyle {
  LayoutKind Kind = LayoutKind::Column;
  Vec2 Gap;
  zandrel::Padding Padding;
  // Where the children go when they leave room. A grid's last row stays under the first columns unless
  // CenterLastRow is set.
  Align AlignX = Align::Center;
  Align AlignY = Align::Center;
  // Grid only. No columns: as many as fit. No cell width or height: the largest child's.
  int Columns = 0;
  Vec2 Cell;
  bool CenterLastRow = false;
};

// A child keeps its own size, except that it may fit its content or grow (see Sizing), and that stretched anchors
// fill the room across a row or column (or the grid's cell) and count as a weight of 1 along it.
class Layout : public Component {
 public:
  explicit Layout(const LayoutStyle& style = {}) : style_(style) {}

  const LayoutStyle& Style() const { return style_; }
  void SetStyle(const LayoutStyle& style);

  std::optional<float> PreferredWidth() override;
  std::optional<float> PreferredHeight(float width) override;

 private:
  friend class RectTransform;

  struct Item {
    RectTransform* Transform;
    Vec2 Corner;
    Vec2 Size;
  };

  void OnEnable_() override;
  void OnDisable_() override;

  // Gives every child its slot.
  void Arrange_(Vec2 size);
  // Fills items_ for the room inside the padding and answers the size they take. A side that isn't given is open.
  Vec2 Place_(std::optional<float> width, std::optional<float> height);
  Vec2 PlaceRow_(std::optional<float> width, std::optional<float> height);
  Vec2 PlaceColumn_(std::optional<float> width, std::optional<float> height);
  Vec2 PlaceGrid_(std::optional<float> width, std::optional<float> height);

  LayoutStyle style_;
  std::vector<Item> items_;
};

}  // namespace zandrel
