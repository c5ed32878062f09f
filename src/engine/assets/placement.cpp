/*
 * Works out an element's rectangle one axis at a time, with the same code for x and y.
 * ReadPlacement gathers what the attributes say of each axis, then decides whether the parent's
 * layout or the element itself sets the place. AxisDefaults chooses what an axis without a size
 * does, and PlaceAxis turns request and choice into anchors, pivot, position and size. The
 * element's own layout and limits have to be read before those defaults are asked for, because
 * they depend on both.
 */
#include "engine/assets/placement.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/element.h"

namespace zandrel {
namespace {

constexpr float kMiddle = 0.5f;

// What the element says of one axis. `Low` is the left or the bottom.
struct AxisRequest {
  bool IsStretched() const { return Low && High; }
  bool HasOneEdge() const { return Low.has_value() != High.has_value(); }

  std::string_view SizeName;
  std::optional<float> Low;
  std::optional<float> High;
  std::optional<float> Offset;
  std::optional<float> Anchor;
  std::optional<float> Pivot;
  std::optional<Value> Size;
};

// What an axis without a size does.
enum class Unsized { Fill, Fit, Collapse, Fail };

// PlaceAxis also fills this by position, so the order of the members matters.
struct AxisPlacement {
  float AnchorMin = kMiddle;
  float AnchorMax = kMiddle;
  float Pivot = kMiddle;
  float Position = 0;
  float SizeDelta = 0;
  bool Fits = false;
};

std::optional<float> OptionalFloat(AttributeReader& attributes, std::string_view name) {
  const std::optional<Value> value = attributes[name];
  return value ? std::optional(value->Float()) : std::nullopt;
}

AxisRequest ReadAxis(AttributeReader& attributes, float Vec2::*axis) {
  const bool isX = axis == &Vec2::x;
  AxisRequest request;
  request.SizeName = isX ? "width" : "height";
  request.Size = attributes[request.SizeName];
  request.Low = OptionalFloat(attributes, isX ? "left" : "bottom");
  request.High = OptionalFloat(attributes, isX ? "right" : "top");
  request.Offset = OptionalFloat(attributes, isX ? "x" : "y");
  // Unlike the anchor below, a pivot speaks of both axes even when it is in the middle of one.
  if (const auto pivot = attributes["pivot"]) request.Pivot = pivot->Point().*axis;
  if (const auto anchor = attributes["anchor"]) {
    // "top" says nothing of the horizontal axis, but "center" speaks of both.
    const Vec2 point = anchor->Point();
    if (point.*axis != kMiddle || point == Vec2{kMiddle, kMiddle}) request.Anchor = point.*axis;
  }
  return request;
}

AxisPlacement PlaceAxis(const Element& element, const AxisRequest& request, Unsized unsized) {
  AxisPlacement axis;
  const float offset = request.Offset.value_or(0);
  // Two opposite edges beat a size: with left and right given, width is not used.
  if (request.IsStretched() || (!request.Size && unsized == Unsized::Fill)) {
    const float low = request.Low.value_or(0);
    const float inset = low + request.High.value_or(0);
    const float pivot = request.Pivot.value_or(kMiddle);
    // With left 10, right 30 and a pivot of 0.5 the inset is 40, which gives position 10 - 20 =
    // -10 and size delta -40. In a parent 100 wide the element runs from 10 to 70.
    return {0, 1, pivot, low - inset * pivot + offset, -inset};
  }

  // An edge beats the anchor attribute.
  const float anchor = request.Low ? 0 : request.High ? 1 : request.Anchor.value_or(kMiddle);
  axis.AnchorMin = axis.AnchorMax = anchor;
  const std::string size = request.Size ? request.Size->String() : "";
  if (size.ends_with('%')) {
    const float share = request.Size->WithText(size.substr(0, size.size() - 1)).Float() / 100;
    // The share is spread around the anchor: "50%" runs from 0.25 to 0.75 at the middle, and from
    // 0.5 to 1 at the right or top. The size delta stays 0 because the anchors already span the
    // size.
    axis.AnchorMin = anchor * (1 - share);
    axis.AnchorMax = axis.AnchorMin + share;
  } else if (size == "fit" || (!request.Size && unsized == Unsized::Fit)) {
    axis.Fits = true;
  } else if (request.Size) {
    axis.SizeDelta = request.Size->Float();
  } else if (unsized == Unsized::Fail) {
    // Collapse has no branch of its own and goes on with a size of zero.
    element.Fail(fmt::format("it has a position but no content to fit: give it a {}", request.SizeName));
  }

  // At an edge the pivot is the centre, so that clips scale and turn the widget in place; but a fitted size has to
  // grow away from its edge.
  const bool keepsCentre = request.HasOneEdge() && request.Size && !axis.Fits;
  axis.Pivot = request.Pivot.value_or(keepsCentre ? kMiddle : anchor);
  axis.Position = offset;
  // The position is that of the pivot, so it lies inward by the pivot's part of the size. With
  // left 10, width 100 and a pivot of 0.5 it is 60; with right 10 instead it is -60.
  if (request.Low) axis.Position += *request.Low + axis.SizeDelta * axis.Pivot;
  if (request.High) axis.Position -= *request.High + axis.SizeDelta * (1 - axis.Pivot);
  return axis;
}

// Anything off the exact middle counts as a side, so 0.3 is Start.
Align ToAlign(float fromStart) {
  return fromStart < kMiddle ? Align::Start : fromStart > kMiddle ? Align::End : Align::Center;
}

std::optional<LayoutStyle> ReadLayout(AttributeReader& attributes) {
  const std::optional<Value> kind = attributes["layout"];
  if (!kind) return std::nullopt;
  const std::optional<Value> gap = attributes["gap"];
  const std::optional<Value> padding = attributes["padding"];
  const std::optional<Value> align = attributes["align"];
  // "none" gives the same answer as no layout at all, so the gap, padding and align read above
  // have no effect.
  if (kind->String() == "none") return std::nullopt;
  LayoutStyle style;
  style.Kind =
      kind->OneOf<LayoutKind>({{"row", LayoutKind::Row}, {"column", LayoutKind::Column}, {"grid", LayoutKind::Grid}});
  if (gap) style.Gap = gap->Pair();
  if (padding) style.Padding = ReadPadding(*padding);
  if (align) {
    style.AlignX = ToAlign(align->Point().x);
    // Points count up from the bottom but alignment starts at the top: "top" has y = 1, which
    // becomes 0 and so Start.
    style.AlignY = ToAlign(1 - align->Point().y);
  }
  if (style.Kind == LayoutKind::Grid) {
    if (const auto columns = attributes["columns"]) style.Columns = columns->Int();
    if (const auto cell = attributes["cell"]) style.Cell = cell->Pair();
    if (const auto centered = attributes["centerLastRow"]) style.CenterLastRow = centered->Bool();
  }
  return style;
}

// Looks at direct children only, and grow="0" counts too.
bool HasGrowingChild(const Element& element) {
  return std::ranges::any_of(element.Children, [](const Element& child) { return child.Find("grow") != nullptr; });
}

// Chooses what an axis without a size does. It keeps references to the element and the placement,
// so it must not outlive them, and it notes at construction whether there is content to fit, so
// the layout must be known by then.
class AxisDefaults {
 public:
  AxisDefaults(const Element& element, const Placement& placement)
      : element_(element), placement_(placement), hasContent_(placement.Layout || element.Tag == "Text") {}

  // For an element that no layout places. Once it has a position it needs a size from its content;
  // without content, panels and particles may be a mere point and other widgets fail. Without a
  // position it fills its parent.
  Unsized Free(const AxisRequest& request, bool isX) const {
    if (request.HasOneEdge() || request.Offset || request.Anchor) {
      return hasContent_                                              ? Unsized::Fit
             : element_.Tag == "Panel" || element_.Tag == "Particles" ? Unsized::Collapse
                                                                      : Unsized::Fail;
    }
    const std::optional<LayoutStyle>& layout = placement_.Layout;
    const bool hugsRows = layout && layout->Kind != LayoutKind::Row && layout->AlignY == Align::Center;
    // A column or grid centred vertically takes only the height of its content, unless a child
    // grows, since that child needs the spare height.
    return !isX && hugsRows && !HasGrowingChild(element_) ? Unsized::Fit : Unsized::Fill;
  }

  // For an element that the parent's layout places; parent.Layout must be set.
  Unsized LaidOut(const Surroundings& parent, bool isX) const {
    const LayoutStyle& layout = *parent.Layout;
    const Unsized content = hasContent_ ? Unsized::Fit : Unsized::Fill;
    if (layout.Kind == LayoutKind::Grid) return (isX ? layout.Cell.x : layout.Cell.y) > 0 ? Unsized::Fill : content;
    const bool isAlong = isX == (layout.Kind == LayoutKind::Row);
    // A growing element starts from zero along the row or column, so its content does not add to
    // its size.
    if (isAlong) return placement_.Sizing.Grow > 0 ? Unsized::Collapse : content;
    // Across the layout, a parent that fits its children has no size of its own to fill, so the
    // child must bring one.
    return (isX ? parent.FitsWidth : parent.FitsHeight) ? content : Unsized::Fill;
  }

 private:
  const Element& element_;
  const Placement& placement_;
  bool hasContent_;
};

void ReadLimits(AttributeReader& attributes, Sizing& sizing) {
  sizing.Grow = OptionalFloat(attributes, "grow").value_or(0);
  sizing.Min = {OptionalFloat(attributes, "minWidth").value_or(0), OptionalFloat(attributes, "minHeight").value_or(0)};
  // Without these attributes the maximum keeps the value that Sizing starts with.
  sizing.Max = {OptionalFloat(attributes, "maxWidth").value_or(sizing.Max.x),
                OptionalFloat(attributes, "maxHeight").value_or(sizing.Max.y)};
  if (const auto bleed = attributes["bleed"]) sizing.Bleed = bleed->Bool();
}

}  // namespace

// Sets the rectangle only; Layout is left to the caller.
void Placement::ApplyTo(RectTransform& rect) const {
  rect.SetAnchors(AnchorMin, AnchorMax);
  rect.SetPivot(Pivot);
  rect.SetAnchoredPosition(Position);
  rect.SetSizeDelta(SizeDelta);
  rect.SetScale(Scale);
  rect.SetRotation(Rotation);
  rect.SetSizing(Sizing);
}

Padding ReadPadding(const Value& insets) {
  const Edges edges = insets.Insets();
  return {.Left = edges.Left, .Top = edges.Top, .Right = edges.Right, .Bottom = edges.Bottom};
}

Placement ReadPlacement(AttributeReader& attributes, const Surroundings& parent) {
  const Element& element = attributes.Source();
  const AxisRequest xRequest = ReadAxis(attributes, &Vec2::x);
  const AxisRequest yRequest = ReadAxis(attributes, &Vec2::y);
  Placement placement;
  placement.Layout = ReadLayout(attributes);
  ReadLimits(attributes, placement.Sizing);
  if (const auto scale = attributes["scale"]) placement.Scale = scale->Pair();
  placement.Rotation = OptionalFloat(attributes, "rotation").value_or(0);

  // One edge, an anchor or all four edges take an element out of its parent's layout. An x or y
  // offset does not, nor does left with right alone.
  const bool isPinned = xRequest.HasOneEdge() || yRequest.HasOneEdge() || xRequest.Anchor || yRequest.Anchor ||
                        (xRequest.IsStretched() && yRequest.IsStretched());
  const std::optional<Value> floats = attributes["float"];
  // The attribute decides either way: float="false" keeps even a pinned element in the layout.
  placement.Sizing.IgnoreLayout = floats ? floats->Bool() : parent.Layout && isPinned;

  const bool isLaidOut = parent.Layout && !placement.Sizing.IgnoreLayout;
  const AxisDefaults defaults(element, placement);
  const AxisPlacement x =
      PlaceAxis(element, xRequest, isLaidOut ? defaults.LaidOut(parent, true) : defaults.Free(xRequest, true));
  const AxisPlacement y =
      PlaceAxis(element, yRequest, isLaidOut ? defaults.LaidOut(parent, false) : defaults.Free(yRequest, false));
  placement.AnchorMin = {x.AnchorMin, y.AnchorMin};
  placement.AnchorMax = {x.AnchorMax, y.AnchorMax};
  placement.Pivot = {x.Pivot, y.Pivot};
  placement.Position = {x.Position, y.Position};
  placement.SizeDelta = {x.SizeDelta, y.SizeDelta};
  placement.Sizing.FitWidth = x.Fits;
  placement.Sizing.FitHeight = y.Fits;
  return placement;
}

}  // namespace zandrel
