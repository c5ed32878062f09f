// Where an object lies and how large it is.
//
// Three spaces, all with y up: local (origin at the object's pivot), world (stage units, origin at the middle of the
// 720x1280 stage) and screen (pixels, origin at the bottom left of the window; Stage converts).
#pragma once

#include <limits>
#include <optional>

#include "engine/base/math.h"

namespace zandrel {

class Object;

// How an object takes its size from its content and from its parent's Layout.
struct Sizing {
  // The size follows the preferred size of the object's components (a Text, a Layout), within Min and Max.
  bool FitWidth = false;
  bool FitHeight = false;
  Vec2 Min;
  Vec2 Max{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  // In a row or column: this object's share of the room that the children without a weight leave.
  float Grow = 0;
  // Placed by its anchors although its parent has a Layout.
  bool IgnoreLayout = false;
  // Reaches past the stage to the window's edges: for backdrops and dimmers that stretch over the stage.
  bool Bleed = false;
};

// A new one is 100x100, centred in its parent. Under a Layout the parent chooses the place, and the anchored position
// is an offset from there, so laid-out objects can still be animated.
class RectTransform {
 public:
  explicit RectTransform(Object& object) : object_(object) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  Object& GetObject() const { return object_; }

  // Anchors and pivot are fractions: (0, 0) is the bottom left corner, (1, 1) the top right.
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // Fills the parent.
  void Stretch();

  // The pivot's distance from the anchors.
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
  // The size beyond the span of the anchors: the size itself where they coincide.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);
  // Places the bottom left corner at `min` from the lower anchor, the top right corner at `max` from the upper one.
  void SetOffsets(Vec2 min, Vec2 max);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale) { scale_ = scale; }
  void SetScale(float scale) { scale_ = {scale, scale}; }
  // Degrees, counter-clockwise.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees) { rotation_ = degrees; }

  // The pivot in the parent's local space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position);

  Rect LocalRect() const;
  // The upright box around the object in world space.
  Rect WorldRect() const;
  Affine LocalToWorld() const;
  Vec2 ToWorld(Vec2 local) const;
  Vec2 ToLocal(Vec2 world) const;

  const Sizing& GetSizing() const { return sizing_; }
  void SetSizing(const Sizing& sizing);

  // Layouts and fitted sizes are brought up to date before each frame is drawn. This does it now, for code that
  // measures what it has just filled; it also works on a hidden object.
  void UpdateLayout();
  void InvalidateLayout();

  // For walks down the tree, which already know the parent's local rectangle.
  struct Placement {
    Rect Local;
    Affine ToParent;
  };
  Placement PlaceIn(const Rect& parent) const;

 private:
  friend class Layout;
  friend class Object;

  Rect ParentRect_() const;
  Vec2 SizeIn_(Vec2 parentSize) const;
  Vec2 PositionIn_(const Rect& parent) const;
  // The size wanted when `room` is what the anchors span.
  float MeasureWidth_(float room);
  float MeasureHeight_(float room, float width);
  void Resolve_(Vec2 parentSize);

  Object& object_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  Vec2 scale_{1, 1};
  float rotation_ = 0;
  Sizing sizing_;

  // The place given by the parent's Layout: the top left corner, rightwards and downwards from the parent's.
  struct Slot {
    Vec2 Corner;
    Vec2 Size;
  };
  std::optional<Slot> slot_;
  Vec2 resolvedSize_;
  Vec2 resolvedParentSize_;
  bool layoutDirty_ = true;
};

// The upright box around a transformed rectangle.
Rect BoxAround(const Rect& rect, const Affine& transform);

}  // namespace zandrel
