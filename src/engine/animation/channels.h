// How clips read and write the channels of an object, shared by the players of clips.
#pragma once

#include "engine/animation/clip.h"

namespace zandrel {

class Object;

bool IsOffsetChannel(Channel channel);
bool IsFactorChannel(Channel channel);
// Whether the object has what the channel drives.
bool OffersChannel(const Object& object, Channel channel);
ChannelValue ReadChannel(const Object& object, Channel channel);
void WriteChannel(Object& object, Channel channel, const ChannelValue& value);
// The curve's value at `time` over the resting value: offsets add, factors multiply, the others replace.
ChannelValue PoseOf(const ClipCurve& curve, float time, const ChannelValue& rest);

}  // namespace zandrel
