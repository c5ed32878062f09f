// Plays clips, as named states, on an object and its descendants.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/base/callback.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace zandrel {

// A name that is none of its own states may be a shared clip of the theme: `object.GetOrAdd<Animator>().Play("shake")`.
// An unknown name is logged as an Error. Switching the object off stops the clip and puts the resting pose back.
class Animator : public Component {
 public:
  Animator() = default;
  Animator(std::shared_ptr<const ClipList> states, std::string enterState);

  // Starts the state at once, `normalizedTime` of the way through; on a hidden object, when that is next shown.
  void Play(std::string_view state, float normalizedTime = 0);
  // The same, calling `onEnd` when the clip is through, unless something else is played or it is stopped first.
  void Play(std::string_view state, Callback<> onEnd);
  // Back to the resting pose.
  void Stop();

  // Plays the state that has this trigger.
  void SetTrigger(std::string_view trigger);
  // Forgets what a hidden animator has been asked to play.
  void ResetAllTriggers();

  bool HasState(std::string_view state) const;
  // Its own states, without the theme's shared clips.
  const std::shared_ptr<const ClipList>& States() const { return states_; }
  // In seconds.
  float ClipLength(std::string_view state) const;

  // Empty and 0 while there is no state.
  const std::string& CurrentState() const;
  float CurrentLength() const;
  bool IsPlaying() const { return isPlaying_; }
  // Playing a clip that comes to its end by itself, such as an entrance, rather than a loop or decoration.
  bool IsPlayingOnce() const { return isPlaying_ && clip_ && !clip_->Loops && !clip_->Ambient; }
  // The clip playing, one of its own states or a shared clip of the theme; null while none plays.
  const AnimationClip* PlayingClip() const { return isPlaying_ ? clip_ : nullptr; }

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

 private:
  struct Binding {
    Handle<Object> Target;
    const ClipCurve* Curve;
    ChannelValue Rest;
    // What this animator last left there. Anything else was put by code, and becomes the new rest.
    ChannelValue Written;
  };

  void OnEnable_() override;
  void OnDisable_() override;
  void OnUpdate_(float deltaTime) override;

  const AnimationClip* Find_(std::string_view state) const;
  const AnimationClip* Require_(std::string_view state) const;
  void Start_(const AnimationClip& clip, float time);
  void Bind_();
  void Apply_();
  void Restore_();

  std::shared_ptr<const ClipList> states_;
  std::string enterState_;
  const AnimationClip* clip_ = nullptr;
  std::vector<Binding> bindings_;
  Callback<> onEnd_;
  float time_ = 0;
  float speed_ = 1;
  // How far an ambient clip has come to rest (AmbientMotion).
  float rest_ = 0;
  bool isPlaying_ = false;
};

}  // namespace zandrel
