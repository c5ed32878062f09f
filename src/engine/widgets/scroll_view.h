// A window onto content that is larger than itself, moved by dragging, flinging and the wheel.
#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/input/input_handler.h"

namespace zandrel {

// Its own object is the viewport, and clips. A drag along an axis that it doesn't scroll goes to a parent.
class ScrollView : public InputHandler {
 public:
  // With the normalised position, whenever the content has moved.
  Callback<Vec2> OnScrolled;

  // A child, whose anchored position the view takes over. Usually it hangs from the top and fits its height.
  void SetContent(Object& content);
  // Throws if none is set.
  Object& Content() const;
  // A child that the view sizes, moves and fades along the scrolling axis; its place across that axis is its own.
  void SetScrollBar(Object& thumb);

  // Vertical only, at first.
  bool IsHorizontal() const { return horizontal_; }
  void SetHorizontal(bool horizontal) { horizontal_ = horizontal; }
  bool IsVertical() const { return vertical_; }
  void SetVertical(bool vertical) { vertical_ = vertical; }
  // Holds the content still under a drag, without giving the drag up.
  void SetHeld(bool held) { held_ = held; }

  // x runs from 0 at the left to 1 at the right, y from 1 at the top to 0 at the bottom.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x);
  void SetVerticalPosition(float y);

  // How far the viewport is from the content's left and top edges, and how far it can go.
  Vec2 Offset() const;
  Vec2 MaxOffset() const;
  void SetOffset(Vec2 offset);
  // Moves smoothly to that offset.
  void GlideTo(Vec2 offset);
  // Moves just far enough to show a descendant of the content.
  void Reveal(const Object& item);

  void StopMovement();
  bool IsMoving() const;

 private:
  void OnAttach_() override;
  void OnUpdate_(float deltaTime) override;
  void OnDisable_() override;
  bool TakesPresses_() const override { return false; }
  void OnPressWithin_(const PointerEvent& event) override;
  bool TakesDrag_(const PointerEvent& event) const override;
  void OnBeginDrag_(const PointerEvent& event) override;
  void OnDrag_(const PointerEvent& event) override;
  void OnEndDrag_(const PointerEvent& event) override;
  bool OnWheel_(Vec2 notches) override;

  Vec2 Clamped_(Vec2 offset) const;
  void MoveTo_(Vec2 offset);
  void Coast_(float deltaTime);
  void NotifyIfMoved_();
  void UpdateScrollBar_(float deltaTime);

  Handle<Object> content_;
  Handle<Object> thumb_;
  bool horizontal_ = false;
  bool vertical_ = true;
  bool held_ = false;
  bool dragging_ = false;
  // Where the drag would have put the content if the ends didn't resist.
  Vec2 dragOffset_;
  Vec2 previousOffset_;
  Vec2 notifiedOffset_;
  Vec2 velocity_;
  std::optional<Vec2> glideTarget_;
  float idleTime_ = 0;
};

}  // namespace zandrel
