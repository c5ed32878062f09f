/*
 * Works out where a rectangle lies, from its anchors, pivot and size delta or from the slot that a
 * layout gave it. Positions and sizes are computed at each question by walking up the parents,
 * while layout runs in passes: a change marks the object and its ancestors dirty, and UpdateLayout
 * resolves from the root down. Resolve_ settles an object's own size, has its layout hand out
 * slots, then resolves the children. Until the next pass, questions see the old slots and fitted
 * sizes.
 */
#include "engine/scene/rect_transform.h"

#include <algorithm>

#include "engine/scene/layout.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

constexpr Vec2 kOne{1, 1};

template <typename Ask>
std::optional<float> LargestPreference(const Object& object, Ask ask) {
  std::optional<float> largest;
  for (const auto& component : object.Components()) {
    // An empty optional compares less than any value, so components without a preference don't
    // count, and if none has one the answer stays empty.
    if (component->IsEnabled()) largest = std::max(largest, ask(*component));
  }
  return largest;
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  InvalidateLayout();
}

// Neither the size nor a slot depends on the pivot, so no layout is due.
void RectTransform::SetPivot(Vec2 pivot) { pivot_ = pivot; }

void RectTransform::Stretch() {
  SetAnchors({0, 0}, kOne);
  SetOffsets({}, {});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  if (sizeDelta == sizeDelta_) return;
  sizeDelta_ = sizeDelta;
  InvalidateLayout();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Uses the size delta just set, so the order matters. Offsets of 10 and -10 give a delta of -20
  // and, with the pivot at 0.5, a position of 0.
  anchoredPosition_ = min + sizeDelta_ * pivot_;
}

Rect RectTransform::ParentRect_() const { return object_.Parent() ? object_.Parent()->Rect().LocalRect() : Rect{}; }

Vec2 RectTransform::SizeIn_(Vec2 parentSize) const {
  if (slot_) return slot_->Size;
  return (anchorMax_ - anchorMin_) * parentSize + sizeDelta_;
}

Vec2 RectTransform::PositionIn_(const Rect& parent) const {
  if (slot_) {
    // Slots count down from the parent's top, rectangles up from the bottom: in a parent from 0 to
    // 100, a corner at 10 with a height of 30 puts the bottom at 60.
    const Vec2 bottomLeft{parent.min.x + slot_->Corner.x, parent.max.y - slot_->Corner.y - slot_->Size.y};
    return bottomLeft + slot_->Size * pivot_ + anchoredPosition_;
  }
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.min + parent.Size() * anchor + anchoredPosition_;
}

// With equal anchors the parent's size has no effect, which saves the walk up the tree.
Vec2 RectTransform::Size() const { return SizeIn_(anchorMin_ == anchorMax_ ? Vec2{} : ParentRect_().Size()); }

void RectTransform::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void RectTransform::SetWidth(float width) {
  // Undoes the sum in SizeIn_: stretched across a parent of 400, a width of 300 needs a delta of
  // -100.
  SetSizeDelta({width - (anchorMax_.x - anchorMin_.x) * ParentRect_().Width(), sizeDelta_.y});
}

void RectTransform::SetHeight(float height) {
  SetSizeDelta({sizeDelta_.x, height - (anchorMax_.y - anchorMin_.y) * ParentRect_().Height()});
}

Vec2 RectTransform::LocalPosition() const { return PositionIn_(ParentRect_()); }
// Moving by the difference leaves the part that comes from the anchors or the slot as it is.
void RectTransform::SetLocalPosition(Vec2 position) { anchoredPosition_ += position - LocalPosition(); }
Vec2 RectTransform::WorldPosition() const { return LocalToWorld().origin; }

void RectTransform::SetWorldPosition(Vec2 position) {
  SetLocalPosition(object_.Parent() ? object_.Parent()->Rect().ToLocal(position) : position);
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-size * pivot_, size * (kOne - pivot_)};
}

Rect RectTransform::WorldRect() const { return BoxAround(LocalRect(), LocalToWorld()); }

RectTransform::Placement RectTransform::PlaceIn(const Rect& parent) const {
  const Vec2 size = SizeIn_(parent.Size());
  const Vec2 position = PositionIn_(parent);
  return {{-size * pivot_, size * (kOne - pivot_)},
          rotation_ == 0 ? Affine{{scale_.x, 0}, {0, scale_.y}, position} : Affine::From(position, rotation_, scale_)};
}

Affine RectTransform::LocalToWorld() const {
  const Affine toParent = PlaceIn(ParentRect_()).ToParent;
  return object_.Parent() ? object_.Parent()->Rect().LocalToWorld() * toParent : toParent;
}

Vec2 RectTransform::ToWorld(Vec2 local) const { return LocalToWorld().Apply(local); }
Vec2 RectTransform::ToLocal(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }

void RectTransform::SetSizing(const Sizing& sizing) {
  sizing_ = sizing;
  InvalidateLayout();
}

void RectTransform::InvalidateLayout() {
  // Ancestors are marked too, because a fitted one may change size with its content, and because
  // Resolve_ doesn't go below an object that is clean and unchanged.
  for (Object* object = &object_; object; object = object->Parent()) object->Rect().layoutDirty_ = true;
}

void RectTransform::UpdateLayout() {
  if (Object* parent = object_.Parent()) parent->Rect().UpdateLayout();
  // Often the parent's pass has already done this one and the call returns at once; an inactive
  // object, which that pass skips, is resolved here.
  Resolve_(ParentRect_().Size());
}

float RectTransform::MeasureWidth_(float room) {
  const auto ask = [](Component& component) { return component.PreferredWidth(); };
  const auto preferred = sizing_.FitWidth ? LargestPreference(object_, ask) : std::nullopt;
  // A component set to fit but without any preference falls back to its anchors, and the limits of
  // Sizing then don't apply.
  if (!preferred) return (anchorMax_.x - anchorMin_.x) * room + sizeDelta_.x;
  // The minimum is applied last, so it wins over a smaller maximum.
  return std::max(sizing_.Min.x, std::min(*preferred, sizing_.Max.x));
}

float RectTransform::MeasureHeight_(float room, float width) {
  const auto ask = [width](Component& component) { return component.PreferredHeight(width); };
  const auto preferred = sizing_.FitHeight ? LargestPreference(object_, ask) : std::nullopt;
  if (!preferred) return (anchorMax_.y - anchorMin_.y) * room + sizeDelta_.y;
  return std::max(sizing_.Min.y, std::min(*preferred, sizing_.Max.y));
}

void RectTransform::Resolve_(Vec2 parentSize) {
  // The last comparison catches a slot that a layout has just changed, even though nothing marked
  // this object dirty.
  if (!layoutDirty_ && parentSize == resolvedParentSize_ && SizeIn_(parentSize) == resolvedSize_) return;
  layoutDirty_ = false;
  resolvedParentSize_ = parentSize;

  // A fitted size is written back, so that SizeDelta reports it too.
  const Vec2 span = (anchorMax_ - anchorMin_) * parentSize;
  // The span is taken off because SizeIn_ adds it again: fitted to 150 over a span of 200, the
  // delta is -50. A slot already holds the size that the layout settled.
  if (sizing_.FitWidth) sizeDelta_.x = (slot_ ? slot_->Size.x : MeasureWidth_(parentSize.x)) - span.x;
  if (sizing_.FitHeight) {
    // The width must be final here, since the preferred height is asked for that width.
    sizeDelta_.y = (slot_ ? slot_->Size.y : MeasureHeight_(parentSize.y, span.x + sizeDelta_.x)) - span.y;
  }
  resolvedSize_ = SizeIn_(parentSize);

  if (object_.Children().empty()) return;
  for (Object* child : object_.Children()) {
    // Cleared first, so that children the layout passes over, or all of them if it is disabled, go
    // back to their anchors.
    if (child->IsActive()) child->Rect().slot_.reset();
  }
  if (auto* layout = object_.Get<Layout>(); layout && layout->IsEnabled()) layout->Arrange_(resolvedSize_);
  for (Object* child : object_.Children()) {
    if (child->IsActive()) child->Rect().Resolve_(resolvedSize_);
  }
}

Rect BoxAround(const Rect& rect, const Affine& transform) {
  const Vec2 center = transform.Apply(rect.Center());
  const Vec2 across = transform.xAxis * (rect.Width() / 2);
  const Vec2 up = transform.yAxis * (rect.Height() / 2);
  // The absolute parts of both half axes add up to the reach. A 4 by 2 rectangle turned by 90
  // degrees has half axes (0, 2) and (-1, 0), so a reach of (1, 2) and a box of 2 by 4.
  const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
  return {center - reach, center + reach};
}

}  // namespace zandrel
