#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/clip_reader.h"
#include "engine/base/log.h"
#include "engine/render/graphic.h"
#include "engine/scene/object.h"
#include "engine/widgets/box.h"
#include "engine/widgets/image.h"

namespace zandrel {
namespace {

bool IsOffset(Channel channel) {
  return channel == Channel::X || channel == Channel::Y || channel == Channel::Rotation;
}
bool IsFactor(Channel channel) { return channel == Channel::ScaleX || channel == Channel::ScaleY; }

bool Offers(const Object& object, Channel channel) {
  if (channel == Channel::Color) return !object.Graphics().empty();
  if (channel == Channel::Amount) return object.Get<Image>() || object.Get<Box>();
  return channel != Channel::Sprite || object.Get<Image>();
}

template <typename Use>
auto WithFilled(const Object& object, Use use) {
  Image* image = object.Get<Image>();
  return image ? use(*image) : use(*object.Get<Box>());
}

ChannelValue Read(const Object& object, Channel channel) {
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

void Write(Object& object, Channel channel, const ChannelValue& value) {
  RectTransform& rect = object.Rect();
  switch (channel) {
    case Channel::X:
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

ChannelValue Pose(const ClipCurve& curve, float time, const ChannelValue& rest) {
  if (IsOffset(curve.Channel)) return std::get<float>(rest) + std::get<float>(curve.Sample(time, 0.f));
  if (IsFactor(curve.Channel)) return std::get<float>(rest) * std::get<float>(curve.Sample(time, 1.f));
  return curve.Sample(time, rest);
}

}  // namespace

ChannelValue ClipCurve::Sample(float time, const ChannelValue& start) const {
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

void Animator::ResetTrigger(std::string_view trigger) {
  if (clip_ && clip_->Trigger == trigger) ResetAllTriggers();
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
float Animator::NormalizedTime() const { return clip_ ? (clip_->Length > 0 ? time_ / clip_->Length : 1) : 0; }

void Animator::OnEnable_() {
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
  time_ += deltaTime * speed_;
  if (time_ < clip.Length) return Apply_();

  // Taken first: a clip that ends by switching its own object off stops this animator.
  const Callback<> onEnd = std::exchange(onEnd_, nullptr);
  const float overrun = time_ - clip.Length;
  if (clip.Loops && clip.Length > 0) {
    time_ = std::fmod(overrun, clip.Length);
  } else {
    time_ = clip.Length;
    isPlaying_ = false;
    SetUpdating_(false);
  }
  Apply_();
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
  if (!IsRunning()) return;
  isPlaying_ = true;
  SetUpdating_(true);
  Bind_();
  Apply_();
}

void Animator::Bind_() {
  std::vector<Binding> bindings;
  for (const ClipCurve& curve : clip_->Curves) {
    Object* target = curve.Target.empty() ? &GetObject() : GetObject().Find(curve.Target);
    if (!target || !Offers(*target, curve.Channel)) {
      LogError(fmt::format("Clip '{}' cannot animate '{}' of {}", clip_->Name, curve.Target, GetObject().Path()));
      continue;
    }
    // What both clips drive is handed over, so that a child which stays on is not switched off and on again.
    const auto old = std::ranges::find_if(bindings_, [&](const Binding& binding) {
      return binding.Target == target && binding.Curve->Channel == curve.Channel;
    });
    if (old != bindings_.end()) {
      bindings.push_back({target, &curve, old->Rest, old->Written});
      bindings_.erase(old);
    } else {
      const ChannelValue rest = Read(*target, curve.Channel);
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
    const ChannelValue current = Read(*binding.Target, channel);
    if (current != binding.Written) binding.Rest = current;
    const ChannelValue pose = Pose(*binding.Curve, time_, binding.Rest);
    binding.Written = pose;
    if (pose == current) continue;
    Write(*binding.Target, channel, pose);
    // A setter may clamp what it is given.
    if (channel != Channel::Active) binding.Written = Read(*binding.Target, channel);
  }
}

void Animator::Restore_() {
  for (const Binding& binding : std::exchange(bindings_, {})) {
    const Channel channel = binding.Curve->Channel;
    const bool isOwnSwitch = channel == Channel::Active && binding.Target == &GetObject();
    if (!binding.Target || isOwnSwitch || Read(*binding.Target, channel) != binding.Written) continue;
    Write(*binding.Target, channel, binding.Rest);
  }
}

}  // namespace zandrel
