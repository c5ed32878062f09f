/*
 * Plays animations on several tracks at once over one set of bones, fading each track from its
 * previous animation to the current one. SetAnimation registers the bones that a clip keys and
 * keeps their resting values; each update then advances the clocks and the fades, and Apply_ works
 * out every bone afresh from its rest. Tracks are applied in order of index, so a later one goes
 * over an earlier one. Unlike an Animator, it writes over whatever other code has put on a
 * registered bone.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/channels.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace zandrel {
namespace {

float Advanced(float time, float deltaTime, const AnimationClip& clip, bool loops) {
  const float advanced = time + deltaTime;
  // With a length of 2 s, 1.9 s plus 0.3 s becomes 0.2 in a loop and stays at 2 otherwise, which
  // holds the last pose.
  if (loops && clip.Length > 0) return std::fmod(advanced, clip.Length);
  return std::min(advanced, clip.Length);
}

const ClipCurve* CurveFor(const AnimationClip* clip, const Object& root, const Object& target, Channel channel) {
  if (!clip) return nullptr;
  for (const ClipCurve& curve : clip->Curves) {
    if (curve.Channel != channel) continue;
    const Object* keyed = curve.Target.empty() ? &root : root.Find(curve.Target);
    // Objects are compared rather than names, so an empty target and a path that leads to the same
    // object both match; a target that is not found matches nothing.
    if (keyed == &target) return &curve;
  }
  return nullptr;
}

ChannelValue Blend(const ChannelValue& from, const ChannelValue& to, float weight) {
  if (const auto* a = std::get_if<float>(&from)) return *a + (std::get<float>(to) - *a) * weight;
  if (const auto* a = std::get_if<Color>(&from)) return Lerp(*a, std::get<Color>(to), weight);
  return weight < 0.5f ? from : to;  // Sprites and switches change half way.
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const ClipList> animations) : animations_(std::move(animations)) {}

float SkeletonAnimation::Duration(std::string_view name) const {
  const AnimationClip* clip = Find_(name);
  return clip ? clip->Length : 0;
}

void SkeletonAnimation::SetMix(std::string_view from, std::string_view to, float seconds) {
  // The pair is ordered: a mix set from one animation to another does not apply to the way back.
  mixes_[{std::string(from), std::string(to)}] = seconds;
}

float SkeletonAnimation::MixOf(std::string_view from, std::string_view to) const {
  const auto mix = mixes_.find(std::pair<std::string, std::string>(from, to));
  return mix == mixes_.end() ? defaultMix_ : mix->second;
}

bool SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
  const AnimationClip* clip = Find_(name);
  if (!clip || track < 0 || track >= kTrackCount) return false;
  Track& playing = tracks_[track];
  // The outgoing animation keeps its time and looping, so it goes on moving while it fades. An
  // animation still fading out from before is dropped here, as a track holds just one previous.
  playing.Previous = playing.Current;
  playing.MixDuration = playing.Previous.Clip ? MixOf(playing.Previous.Clip->Name, clip->Name) : 0;
  playing.MixTime = 0;
  playing.Current = {clip, 0, loop};
  // Called for its effect of registering bones. It must come before Apply_, which poses registered
  // bones only.
  for (const ClipCurve& curve : clip->Curves) BoneOf_(curve);
  SetUpdating_(true);
  if (IsRunning()) Apply_();
  return true;
}

const std::string& SkeletonAnimation::CurrentAnimation(int track) const {
  static const std::string kNone;
  if (track < 0 || track >= kTrackCount || !tracks_[track].Current.Clip) return kNone;
  return tracks_[track].Current.Clip->Name;
}

float SkeletonAnimation::TrackTime(int track) const {
  return track < 0 || track >= kTrackCount ? 0 : tracks_[track].Current.Time;
}

bool SkeletonAnimation::IsMixing(int track) const {
  return track >= 0 && track < kTrackCount && tracks_[track].Previous.Clip &&
         tracks_[track].MixTime < tracks_[track].MixDuration;
}

void SkeletonAnimation::OnStart_() { SetUpdating_(true); }

void SkeletonAnimation::OnUpdate_(float deltaTime) {
  for (Track& track : tracks_) {
    if (track.Current.Clip) {
      track.Current.Time = Advanced(track.Current.Time, deltaTime, *track.Current.Clip, track.Current.Loops);
    }
    if (track.Previous.Clip) {
      track.Previous.Time = Advanced(track.Previous.Time, deltaTime, *track.Previous.Clip, track.Previous.Loops);
      track.MixTime += deltaTime;
      // Once the fade is over the old animation goes, and bones that only it keyed on this track
      // no longer count as keyed by it.
      if (track.MixTime >= track.MixDuration) track.Previous = {};
    }
  }
  Apply_();
}

const AnimationClip* SkeletonAnimation::Find_(std::string_view name) const {
  if (!animations_) return nullptr;
  const auto found = std::ranges::find_if(*animations_, [&](const auto& clip) { return clip->Name == name; });
  return found == animations_->end() ? nullptr : found->get();
}

SkeletonAnimation::Bone* SkeletonAnimation::BoneOf_(const ClipCurve& curve) {
  Object* target = curve.Target.empty() ? &GetObject() : GetObject().Find(curve.Target);
  if (!target || !OffersChannel(*target, curve.Channel)) {
    LogWarn(fmt::format("The skeleton of {} has no bone '{}' to animate", GetObject().Path(), curve.Target));
    return nullptr;
  }
  const auto bone = std::ranges::find_if(
      bones_, [&](const Bone& known) { return known.Target == target && known.Channel == curve.Channel; });
  // A known bone keeps the rest from its first registration; reading it again now would take a
  // pose in mid-animation for the rest.
  if (bone != bones_.end()) return &*bone;
  return &bones_.emplace_back(Bone{target, curve.Channel, ReadChannel(*target, curve.Channel)});
}

// Each bone starts from its rest; each track that keys it, now or in the animation it fades from, poses it over that.
void SkeletonAnimation::Apply_() {
  const Object& root = GetObject();
  // By index: writing Active can run hooks, and one that calls SetAnimation may add to bones_
  // during the loop.
  for (size_t i = 0; i < bones_.size(); ++i) {
    Bone& bone = bones_[i];
    if (!bone.Target) continue;
    ChannelValue value = bone.Rest;
    for (const Track& track : tracks_) {
      const ClipCurve* current = CurveFor(track.Current.Clip, root, *bone.Target, bone.Channel);
      const ClipCurve* previous = CurveFor(track.Previous.Clip, root, *bone.Target, bone.Channel);
      // A track that does not key the bone leaves the value from the earlier tracks, or the rest,
      // as it is.
      if (!current && !previous) continue;
      const ChannelValue to = current ? PoseOf(*current, track.Current.Time, bone.Rest) : bone.Rest;
      if (!track.Previous.Clip || track.MixDuration <= 0) {
        value = to;
        continue;
      }
      // A bone that the old animation did not key fades in from what the earlier tracks made of
      // it. With 0.1 s of a 0.4 s mix gone the weight is 0.25, so going from 0 to 8 gives 2.
      const ChannelValue from = previous ? PoseOf(*previous, track.Previous.Time, bone.Rest) : value;
      value = Blend(from, to, std::clamp(track.MixTime / track.MixDuration, 0.f, 1.f));
    }
    // Setters are called only on a change, so a bone that holds still costs a read and no write.
    if (ReadChannel(*bone.Target, bone.Channel) != value) WriteChannel(*bone.Target, bone.Channel, value);
  }
}

}  // namespace zandrel
