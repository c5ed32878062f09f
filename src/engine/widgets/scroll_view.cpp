/*
 * Scrolls by moving the content's anchored position; Offset() works the offset out from the layout
 * each time, so nothing can drift from it. A drag moves the content directly while OnUpdate_
 * tracks its velocity. After release Coast_ uses that velocity up, follows a glide target and
 * draws the content back from beyond an end. SetOffset and OnUpdate_ bring the layout up to date
 * before they move anything, and then report through NotifyIfMoved_.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

// Rates are per second: a value falls to 1/e of itself in 1/rate seconds.
constexpr float kFrictionRate = 2.5f;
constexpr float kOverrunFrictionRate = 30;
constexpr float kGlideRate = 14;
constexpr float kVelocityTrackingRate = 25;

// Units per second. A press on a list that is faster than the second only stops it.
constexpr float kRestSpeed = 8;
constexpr float kCatchSpeed = 250;
constexpr float kRestDistance = 0.25f;
constexpr float kWheelStep = 120;
// The limit that Resisted nears but doesn't reach: a pull of 40 past the end moves the content 18,
// one of 400 moves it 100.
constexpr float kLongestOverrun = 200;

constexpr float kShortestThumb = 48;
constexpr float kThumbStaySeconds = 0.8f;
constexpr float kThumbFadeSeconds = 0.3f;
constexpr float kThumbRestAlpha = 0.35f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// The further the content is pulled past an end, the less it follows.
float Resisted(float overrun) { return overrun * kLongestOverrun / (std::abs(overrun) + 2 * kLongestOverrun); }

}  // namespace

void ScrollView::OnAttach_() {
  GetObject().SetClipsChildren(true);
  // Updates stay on even at rest, as Coast_ also brings the content back when a change of size
  // leaves it past an end.
  SetUpdating_(true);
}

void ScrollView::OnDisable_() {
  dragging_ = false;
  StopMovement();
  if (content_) MoveTo_(Clamped_(Offset()));
}

void ScrollView::SetContent(Object& content) { content_ = content; }
Object& ScrollView::Content() const { return *content_; }

void ScrollView::SetScrollBar(Object& thumb) {
  thumb_ = thumb;
  thumb.SetAlpha(0);
}

Vec2 ScrollView::Offset() const {
  const Rect viewport = GetObject().Rect().LocalRect();
  const RectTransform::Placement content = content_->Rect().PlaceIn(viewport);
  const Vec2 topLeft = content.ToParent.origin + Vec2{content.Local.min.x, content.Local.max.y};
  return {horizontal_ ? viewport.min.x - topLeft.x : 0, vertical_ ? topLeft.y - viewport.max.y : 0};
}

Vec2 ScrollView::MaxOffset() const {
  const Vec2 excess = content_->Rect().Size() - GetObject().Rect().Size();
  return {horizontal_ ? std::max(excess.x, 0.0f) : 0, vertical_ ? std::max(excess.y, 0.0f) : 0};
}

Vec2 ScrollView::Clamped_(Vec2 offset) const {
  const Vec2 limit = MaxOffset();
  return {offset.x > 0 ? std::min(offset.x, limit.x) : 0, offset.y > 0 ? std::min(offset.y, limit.y) : 0};
}

void ScrollView::MoveTo_(Vec2 offset) {
  // Moves by the difference, so the content's anchors and pivot don't matter. Clamping and
  // notifying are left to the callers.
  const Vec2 change = offset - Offset();
  RectTransform& content = content_->Rect();
  content.SetAnchoredPosition(content.AnchoredPosition() + Vec2{horizontal_ ? -change.x : 0, vertical_ ? change.y : 0});
}

Vec2 ScrollView::NormalizedPosition() const {
  const Vec2 offset = Offset();
  const Vec2 limit = MaxOffset();
  return {Fraction(offset.x, limit.x), 1 - Fraction(offset.y, limit.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  content_->Rect().UpdateLayout();
  SetOffset(MaxOffset() * Vec2{position.x, 1 - position.y});
}

void ScrollView::SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollView::SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollView::SetOffset(Vec2 offset) {
  content_->Rect().UpdateLayout();
  StopMovement();
  MoveTo_(Clamped_(offset));
  // A jump during a drag becomes the drag's new start, and OnUpdate_ doesn't take it for speed.
  dragOffset_ = previousOffset_ = Offset();
  NotifyIfMoved_();
}

void ScrollView::GlideTo(Vec2 offset) {
  content_->Rect().UpdateLayout();
  velocity_ = {};
  glideTarget_ = Clamped_(offset);
}

void ScrollView::Reveal(const Object& item) {
  content_->Rect().UpdateLayout();
  const RectTransform& viewport = GetObject().Rect();
  const Rect window = viewport.LocalRect();
  const Rect box = BoxAround(item.Rect().LocalRect(), viewport.LocalToWorld().Inverse() * item.Rect().LocalToWorld());
  // An item that is larger than the viewport shows its left or top edge.
  const float right = std::min(std::max(box.max.x - window.max.x, 0.0f), box.min.x - window.min.x);
  // With a window from 0 to 300, an item at -50 to 30 gives min(50, 270) = 50, one at 320 to 380
  // gives min(0, -80) = -80, and one wholly inside gives 0.
  const float down = std::min(std::max(window.min.y - box.min.y, 0.0f), window.max.y - box.max.y);
  SetOffset(Offset() + Vec2{right, down});
}

void ScrollView::StopMovement() {
  velocity_ = {};
  glideTarget_.reset();
}

bool ScrollView::IsMoving() const {
  if (!content_) return false;
  return dragging_ || glideTarget_ || velocity_ != Vec2{} || (Offset() - Clamped_(Offset())).Length() > kRestDistance;
}

void ScrollView::OnPressWithin_(const PointerEvent&) {
  if (velocity_.Length() > kCatchSpeed) Input::Current().CancelPresses();
  StopMovement();
}

bool ScrollView::TakesDrag_(const PointerEvent& event) const {
  // Decided by the whole way since the press: (30, 10) asks for horizontal scrolling, and a tie
  // counts as vertical.
  const Vec2 travel = event.Position - event.PressPosition;
  return content_ && !dragging_ && (std::abs(travel.x) > std::abs(travel.y) ? horizontal_ : vertical_);
}

void ScrollView::OnBeginDrag_(const PointerEvent&) {
  StopMovement();
  dragging_ = true;
  dragOffset_ = previousOffset_ = Offset();
}

void ScrollView::OnDrag_(const PointerEvent& event) {
  if (!dragging_ || held_) return;
  const Vec2 delta = GetObject().Rect().LocalToWorld().Inverse().ApplyToVector(event.Delta);
  // Collected without the resistance, which would otherwise be applied again to its own result at
  // each event. A held view returns before this, so ending the hold causes no jump.
  dragOffset_ += {-delta.x, delta.y};
  const Vec2 inside = Clamped_(dragOffset_);
  MoveTo_(inside + Vec2{Resisted(dragOffset_.x - inside.x), Resisted(dragOffset_.y - inside.y)});
}

void ScrollView::OnEndDrag_(const PointerEvent& event) {
  dragging_ = false;
  if (event.Cancelled) StopMovement();
}

bool ScrollView::OnWheel_(Vec2 notches) {
  if (!content_ || dragging_ || MaxOffset() == Vec2{}) return false;
  // A plain wheel also turns a list that only runs sideways.
  const Vec2 step = vertical_ ? Vec2{notches.x, -notches.y} : Vec2{notches.x - notches.y, 0};
  // Adds to the target, not to the present offset, so that three quick notches make 360 units.
  GlideTo(glideTarget_.value_or(Offset()) + step * kWheelStep);
  return true;
}

void ScrollView::OnUpdate_(float) {
  const float elapsed = World::Current().UnscaledDeltaTime();
  if (!content_ || elapsed <= 0) return;
  content_->Rect().UpdateLayout();
  if (dragging_) {
    // Recent movement counts most: a speed measured 0.1 seconds ago has a weight of about 0.08
    // left, so a pause before letting go leaves little to fling.
    velocity_ = Lerp((Offset() - previousOffset_) / elapsed, velocity_, Decay(kVelocityTrackingRate, elapsed));
  } else {
    Coast_(elapsed);
  }
  previousOffset_ = Offset();
  NotifyIfMoved_();
  UpdateScrollBar_(elapsed);
}

void ScrollView::Coast_(float deltaTime) {
  Vec2 offset = Offset();
  if (velocity_ != Vec2{}) {
    offset += velocity_ * deltaTime;
    // Within the ends a velocity of 1000 carries the content about 400 units, 1000 / 2.5. Past an
    // end it falls below the rest speed in about a sixth of a second.
    velocity_ = velocity_ * Decay(offset == Clamped_(offset) ? kFrictionRate : kOverrunFrictionRate, deltaTime);
    if (velocity_.Length() < kRestSpeed) velocity_ = {};
  }
  // Without a glide the target is the offset itself, or the nearest end if it lies past one, so
  // the step that glides also springs back.
  const Vec2 target = Clamped_(glideTarget_.value_or(offset));
  const Vec2 next = Lerp(target, offset, Decay(kGlideRate, deltaTime));
  // Far down a long list a small step can be lost to rounding.
  const bool arrived = (next - target).Length() < kRestDistance || (next - offset).Length() < kRestDistance / 2;
  if (arrived) glideTarget_.reset();
  MoveTo_(arrived ? target : next);
}

void ScrollView::NotifyIfMoved_() {
  // The new offset is stored before the callback runs, so a listener may call SetOffset without
  // one move being reported twice.
  if (std::exchange(notifiedOffset_, Offset()) == Offset()) return;
  idleTime_ = 0;
  OnScrolled(NormalizedPosition());
}

void ScrollView::UpdateScrollBar_(float deltaTime) {
  idleTime_ += deltaTime;
  if (!thumb_) return;
  const auto axis = vertical_ ? &Vec2::y : &Vec2::x;
  const Rect track = GetObject().Rect().LocalRect();
  const float range = MaxOffset().*axis;
  const float rest = Clamp01((idleTime_ - kThumbStaySeconds) / kThumbFadeSeconds);
  thumb_->SetAlpha(range > kRestDistance ? Lerp(1, kThumbRestAlpha, rest) : 0);
  if (range <= kRestDistance) return;

  const float room = track.Size().*axis;
  // `room + range` is the content's length: a window of 300 onto 1000 gives a thumb of 90, with
  // 210 left to travel.
  const float length = std::max(room * room / (room + range), kShortestThumb);
  RectTransform& thumb = thumb_->Rect();
  vertical_ ? thumb.SetHeight(length) : thumb.SetWidth(length);
  Vec2 position = thumb.LocalPosition();
  position.*axis = track.min.*axis + (room - length) * NormalizedPosition().*axis + length * thumb.Pivot().*axis;
  thumb.SetLocalPosition(position);
}

}  // namespace zandrel
