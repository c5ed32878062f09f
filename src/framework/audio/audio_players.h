// The music player and the effects player. The world owns one of each, so that sound carries on across scenes.
// Features use GameBGMPlayer and GameSoundPlayer instead.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"
#include "framework/time/event_invoker.h"

namespace zandrel {

class AudioPlayer : public Trackable {
 public:
  explicit AudioPlayer(std::string name) : source_(std::move(name)) {}

  const AudioSource& Source() const { return source_; }

  // Clamped to 0..1.
  void SetVolume(float volume);
  void SetLoop(bool loop) { source_.SetLoop(loop); }
  void Mute() { source_.SetMuted(true); }
  void UnMute() { source_.SetMuted(false); }

 protected:
  AudioSource source_;
  // What the player chose; the source is quieter during a fade.
  float currentVolume_ = 1;
};

class SoundPlayer : public AudioPlayer {
 public:
  SoundPlayer() : AudioPlayer("effects") {}
  void PlayAudioClipOneShot(const AudioClip& clip) { source_.PlayOneShot(clip); }
  void Stop() { source_.Stop(); }
};

// Every change of music fades the running track out first; even the first track waits that long.
class BGMPlayer : public AudioPlayer {
 public:
  static constexpr float kFadeSeconds = 0.5f;

  BGMPlayer() : AudioPlayer("music") {}

  // Forgets a running fade and whatever was to follow it.
  void SetUp();
  void OnUpdate(float deltaTime);

  // Does nothing for the current clip, even while that is fading out.
  void PlayBGMWithFade(const AudioClip& clip);
  void RePlayCurrentBGM();
  void FadeOutCurrentBGMThenStop();
  void StopBGMWithDelay(float delay);
  void Pause();
  void Stop();

 private:
  void StartFade_();
  void EndFade_();
  void PlayCurrent_();

  AudioClip currentBGMClip_;
  EventInvoker eventInvoker_;
  float fadeTime_ = 0;
  bool fade_ = false;
};

}  // namespace zandrel
