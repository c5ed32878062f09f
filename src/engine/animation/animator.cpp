/*
 * Poses an object and its descendants from the clip in play. Each start goes through Start_, which
 * binds the curves to their targets and then applies the first pose; updates move the clock and
 * apply again, and stopping puts the resting values back. A binding keeps both the resting value
 * and the last one written, which tells the animator's own writes from those of other code.
 * Writing Active can run hooks that call back in here, so state is stored before such writes.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/ambient_motion.h"
#include "engine/animation/channels.h"
#include "engine/assets/clip_reader.h"
#include "engine/base/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/object.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"

namespace zandrel {
namespace {

constexpr float kWholeTurn = 360;

// A turn that ends where it began comes to rest anywhere; other decoration has a resting pose to go back to, and a cue
// the pose that it holds at rest.
bool IsWholeTurn(const ClipCurve& curve) {
  // Fewer than two keys leave no turn to measure. Keys from 0 to 720 or to -360 make whole turns;
  // 0 to 90 does not, nor does a turn of 0.
  if (curve.Channel != Channel::Rotation || curve.Keys.size() < 2) return false;
  const float turned = std::get<float>(curve.Keys.back().Value) - std::get<float>(curve.Keys.front().Value);
  return turned != 0 && std::fmod(turned, kWholeTurn) == 0;
}

// `pose` taken `rest` of the way back to `resting`.
ChannelValue Settled(const ChannelValue& pose, const ChannelValue& resting, float rest) {
  // Sprites and switches have nothing in between: they keep the playing pose until `rest` reaches
  // 1, then change in one step.
  if (rest >= 1) return resting;
  if (const auto* number = std::get_if<float>(&pose)) return Lerp(*number, std::get<float>(resting), rest);
  if (const auto* color = std::get_if<Color>(&pose)) return Lerp(*color, std::get<Color>(resting), rest);
  return pose;
}

}  // namespace

ChannelValue ClipCurve::Sample(float time, const ChannelValue& start) const {
  // Finds the first key later than `time`, so a key counts as reached at its own time, and keys
  // that share a time never give a span of zero to divide by. Without keys the result is `start`.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
  const bool isBeforeKeys = next == Keys.begin();
  const ChannelValue& from = isBeforeKeys ? start : std::prev(next)->Value;
  if (next == Keys.end()) return from;
  const float fromTime = isBeforeKeys ? 0 : std::prev(next)->Time;
  const float t = Eased(next->Ease, (time - fromTime) / (next->Time - fromTime));
  if (const auto* number = std::get_if<float>(&from)) return Lerp(*number, std::get<float>(next->Value), t);
  if (const auto* color = std::get_if<Color>(&from)) return Lerp(*color, std::get<Color>(next->Value), Clamp01(t));
  return from;
}

Animator::Animator(std::shared_ptr<const ClipList> states, std::string enterState)
    : states_(std::move(states)), enterState_(std::move(enterState)) {}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimationClip* clip = Require_(state);
  if (!clip) return;
  onEnd_ = nullptr;
  Start_(*clip, Clamp01(normalizedTime) * clip->Length);
}

void Animator::Play(std::string_view state, Callback<> onEnd) {
  Play(state);
  // Stored after the other overload has run, because that clears onEnd_.
  onEnd_ = std::move(onEnd);
}

void Animator::Stop() {
  clip_ = nullptr;
  isPlaying_ = false;
  onEnd_ = nullptr;
  SetUpdating_(false);
  Restore_();
}

void Animator::SetTrigger(std::string_view trigger) {
  if (states_) {
    for (const auto& clip : *states_) {
      if (clip->Trigger == trigger) return Play(clip->Name);
    }
  }
  Play(trigger);
}

void Animator::ResetAllTriggers() {
  if (!IsRunning()) Stop();
}

bool Animator::HasState(std::string_view state) const { return Find_(state) != nullptr; }

float Animator::ClipLength(std::string_view state) const {
  const AnimationClip* clip = Require_(state);
  return clip ? clip->Length : 0;
}

const std::string& Animator::CurrentState() const {
  static const std::string kNone;
  return clip_ ? clip_->Name : kNone;
}

float Animator::CurrentLength() const { return clip_ ? clip_->Length : 0; }

void Animator::OnEnable_() {
  // OnDisable_ forgets the clip, so one found here was asked for while the object was hidden, and
  // goes before the enter state.
  if (clip_) {
    Start_(*clip_, time_);
  } else if (!enterState_.empty()) {
    Play(enterState_);
  }
}

void Animator::OnDisable_() { Stop(); }

void Animator::OnUpdate_(float deltaTime) {
  if (!isPlaying_) return;
  const AnimationClip& clip = *clip_;
  const float rest = clip.Ambient ? AmbientMotion::Current().Rest() : 0;
  // At rest, and posed so: nothing changes.
  if (rest == 1 && rest_ == 1) return;
  rest_ = rest;
  time_ += deltaTime * speed_ * (1 - rest);
  if (time_ < clip.Length) return Apply_();

  // Taken first: a clip that ends by switching its own object off stops this animator.
  const Callback<> onEnd = std::exchange(onEnd_, nullptr);
  const float overrun = time_ - clip.Length;
  // A loop keeps what it ran over: 2.3 s into a clip of 2 s goes on at 0.3. A loop without length
  // has nothing to wrap within, so it ends like a clip played once.
  if (clip.Loops && clip.Length > 0) {
    time_ = std::fmod(overrun, clip.Length);
  } else {
    time_ = clip.Length;
    isPlaying_ = false;
    SetUpdating_(false);
  }
  Apply_();
  // A hook run by Apply_ may have stopped this animator or played something else, which the
  // following state must not replace. It starts at the overrun: 1.02 s into a clip of 1 s gives
  // 0.02.
  if (clip_ == &clip && !isPlaying_ && !clip.Next.empty()) {
    if (const AnimationClip* next = Require_(clip.Next)) Start_(*next, std::min(overrun, next->Length));
  }
  onEnd();
}

const AnimationClip* Animator::Find_(std::string_view state) const {
  if (states_) {
    for (const auto& clip : *states_) {
      if (clip->Name == state) return clip.get();
    }
  }
  return FindSharedClip(state);
}

const AnimationClip* Animator::Require_(std::string_view state) const {
  const AnimationClip* clip = Find_(state);
  if (!clip) LogError(fmt::format("The animator of {} has no state '{}'", GetObject().Path(), state));
  return clip;
}

void Animator::Start_(const AnimationClip& clip, float time) {
  clip_ = &clip;
  time_ = time;
  rest_ = clip.Ambient ? AmbientMotion::Current().Rest() : 0;
  if (!IsRunning()) return;
  // A clip played once is the screen changing (a card flipped, a punch on a hit), and the decorations wake to it.
  if (!clip.Loops && !clip.Ambient && clip.Length > 0) AmbientMotion::Current().Wake();
  // Set before Bind_ and Apply_, since a hook that their writes run may stop the animator, and
  // setting these afterwards would undo that.
  isPlaying_ = true;
  SetUpdating_(true);
  Bind_();
  Apply_();
}

void Animator::Bind_() {
  std::vector<Binding> bindings;
  for (const ClipCurve& curve : clip_->Curves) {
    Object* target = curve.Target.empty() ? &GetObject() : GetObject().Find(curve.Target);
    if (!target || !OffersChannel(*target, curve.Channel)) {
      LogError(fmt::format("Clip '{}' cannot animate '{}' of {}", clip_->Name, curve.Target, GetObject().Path()));
      continue;
    }
    // What both clips drive is handed over, so that a child which stays on is not switched off and on again.
    const auto old = std::ranges::find_if(bindings_, [&](const Binding& binding) {
      return binding.Target == target && binding.Curve->Channel == curve.Channel;
    });
    if (old != bindings_.end()) {
      // The old rest is kept because the channel may be in mid-motion: with X resting at 10 and
      // now at 14, the new clip still builds on 10.
      bindings.push_back({target, &curve, old->Rest, old->Written});
      bindings_.erase(old);
    } else {
      const ChannelValue rest = ReadChannel(*target, curve.Channel);
      bindings.push_back({target, &curve, rest, rest});
    }
  }
  Restore_();
  bindings_ = std::move(bindings);
}

void Animator::Apply_() {
  // By index: switching an object on or off runs hooks, which may stop this animator.
  for (size_t i = 0; i < bindings_.size(); ++i) {
    Binding& binding = bindings_[i];
    if (!binding.Target) continue;
    const Channel channel = binding.Curve->Channel;
    const ChannelValue current = ReadChannel(*binding.Target, channel);
    // With a rest of 100 and an offset of 5, Written is 105. If X now reads 200, other code has
    // moved it, and offsets are added to 200 from here on.
    if (current != binding.Written) binding.Rest = current;
    ChannelValue pose = PoseOf(*binding.Curve, time_, binding.Rest);
    if (rest_ > 0) {
      if (clip_->RestsAt) {
        pose = Settled(pose, PoseOf(*binding.Curve, *clip_->RestsAt, binding.Rest), rest_);
      } else if (!IsWholeTurn(*binding.Curve)) {
        pose = Settled(pose, binding.Rest, rest_);
      }
    }
    // Recorded before the write, because a hook that stops the animator makes Restore_ compare
    // against it. After a write to Active `binding` may no longer exist, so that channel is not
    // read back.
    binding.Written = pose;
    if (pose == current) continue;
    WriteChannel(*binding.Target, channel, pose);
    // A setter may clamp what it is given.
    if (channel != Channel::Active) binding.Written = ReadChannel(*binding.Target, channel);
  }
}

void Animator::Restore_() {
  for (const Binding& binding : std::exchange(bindings_, {})) {
    const Channel channel = binding.Curve->Channel;
    const bool isOwnSwitch = channel == Channel::Active && binding.Target == &GetObject();
    // A value that differs from Written belongs to other code and stays. The object's own switch
    // stays too: Stop runs from OnDisable_, where putting Active back could undo the very
    // switching off that called it.
    if (!binding.Target || isOwnSwitch || ReadChannel(*binding.Target, channel) != binding.Written) continue;
    WriteChannel(*binding.Target, channel, binding.Rest);
  }
}

}  // namespace zandrel
