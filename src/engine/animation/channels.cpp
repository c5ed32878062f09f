/*
 * Maps each channel to a property of an object, so that players of clips can handle them all as
 * one kind of value. Callers ask OffersChannel once when they bind, then read the resting value,
 * turn it into a pose with PoseOf and write that; reading and writing do not check again.
 */
#include "engine/animation/channels.h"

#include "engine/render/graphic.h"
#include "engine/scene/object.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"

namespace zandrel {
namespace {

template <typename Use>
auto WithFilled(const Object& object, Use use) {
  // An Image goes before a Box when the object has both. With neither, the Box pointer is null, so
  // Amount needs OffersChannel to have said yes first.
  Image* image = object.Get<Image>();
  return image ? use(*image) : use(*object.Get<Box>());
}

}  // namespace

bool IsOffsetChannel(Channel channel) {
  return channel == Channel::X || channel == Channel::Y || channel == Channel::Rotation;
}
bool IsFactorChannel(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY; }

bool OffersChannel(const Object& object, Channel channel) {
  if (channel == Channel::Color) return !object.Graphics().empty();
  if (channel == Channel::Amount) return object.Get<Image>() || object.Get<Box>();
  return channel != Channel::Sprite || object.Get<Image>();
}

ChannelValue ReadChannel(const Object& object, Channel channel) {
  const RectTransform& rect = object.Rect();
  switch (channel) {
    case Channel::X:
      return rect.AnchoredPosition().x;
    case Channel::Y:
      return rect.AnchoredPosition().y;
    case Channel::Rotation:
      return rect.Rotation();
    case Channel::ScaleX:
      return rect.Scale().x;
    case Channel::ScaleY:
      return rect.Scale().y;
    case Channel::Alpha:
      return object.Alpha();
    case Channel::Amount:
      return WithFilled(object, [](auto& filled) { return filled.FillAmount(); });
    case Channel::Color:
      // Only the first graphic is read and written, and there must be one, as OffersChannel
      // checks.
      return object.Graphics().front()->GetColor();
    case Channel::Tint:
      return object.Tint();
    case Channel::Sprite:
      return std::string(object.Get<Image>()->GetSprite().Key());
    case Channel::Active:
      return object.IsActive();
  }
  return {};
}

void WriteChannel(Object& object, Channel channel, const ChannelValue& value) {
  RectTransform& rect = object.Rect();
  switch (channel) {
    case Channel::X:
      // The other axis is read back and passed along, so that separate X and Y curves can drive
      // one position without undoing each other.
      return rect.SetAnchoredPosition({std::get<float>(value), rect.AnchoredPosition().y});
    case Channel::Y:
      return rect.SetAnchoredPosition({rect.AnchoredPosition().x, std::get<float>(value)});
    case Channel::Rotation:
      return rect.SetRotation(std::get<float>(value));
    case Channel::ScaleX:
      return rect.SetScale({std::get<float>(value), rect.Scale().y});
    case Channel::ScaleY:
      return rect.SetScale({rect.Scale().x, std::get<float>(value)});
    case Channel::Alpha:
      return object.SetAlpha(Clamp01(std::get<float>(value)));
    case Channel::Amount:
      return WithFilled(object, [&](auto& filled) { filled.SetFillAmount(std::get<float>(value)); });
    case Channel::Color:
      return object.Graphics().front()->SetColor(std::get<Color>(value));
    case Channel::Tint:
      return object.SetTint(std::get<Color>(value));
    case Channel::Sprite:
      return object.Get<Image>()->SetSprite(Sprite(std::get<std::string>(value)));
    case Channel::Active:
      return object.SetActive(std::get<bool>(value));
  }
}

ChannelValue PoseOf(const ClipCurve& curve, float time, const ChannelValue& rest) {
  // The curve starts from the value that changes nothing, 0 for an offset and 1 for a factor. Half
  // way to a linear first key, an offset of 20 over a rest of 100 gives 110, and a factor of 1.5
  // over a rest of 2 gives 2.5.
  if (IsOffsetChannel(curve.Channel)) return std::get<float>(rest) + std::get<float>(curve.Sample(time, 0.f));
  if (IsFactorChannel(curve.Channel)) return std::get<float>(rest) * std::get<float>(curve.Sample(time, 1.f));
  return curve.Sample(time, rest);
}

}  // namespace zandrel
