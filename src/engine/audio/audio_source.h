// Sound clips and the sources that play them. Without an audio device everything works, silently.
#pragma once

#include <string>
#include <utility>

namespace zandrel {

class Mixer;

// Names content/sound/<key>.wav, as in "effects/GetCoin". Without a key it is silence.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string key) : key_(std::move(key)) {}

  const std::string& Key() const { return key_; }
  std::string Path() const;
  explicit operator bool() const { return !key_.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string key_;
};

// Plays one track, and any number of one-shots over it, at one volume. It must not outlive the world.
class AudioSource {
 public:
  AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // Starts the track from its beginning, in place of the running one.
  void Play(const AudioClip& clip);
  void PlayOneShot(const AudioClip& clip);
  // These three reach the one-shots too.
  void Pause();
  void Resume();
  void Stop();

  // Holds from the next Play on.
  void SetLoop(bool loop) { loop_ = loop; }
  void SetVolume(float volume);
  void SetMuted(bool muted);

  const AudioClip& Clip() const { return clip_; }
  const AudioClip& LastOneShot() const { return lastOneShot_; }
  // The track was started, and neither paused nor stopped since.
  bool IsPlaying() const { return state_ == State::Playing; }
  bool Loops() const { return loop_; }
  float Volume() const { return volume_; }
  bool IsMuted() const { return muted_; }

 private:
  enum class State { Stopped, Playing, Paused };

  float Loudness_() const { return muted_ ? 0 : volume_; }

  Mixer& mixer_;
  int trackGroup_;
  int oneShotGroup_;
  AudioClip clip_;
  AudioClip lastOneShot_;
  State state_ = State::Stopped;
  float volume_ = 1;
  bool loop_ = false;
  bool muted_ = false;
};

}  // namespace zandrel
