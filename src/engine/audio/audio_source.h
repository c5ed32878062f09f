// Sound clips and the sources that play them. Without an audio device everything works, silently.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zandrel {

class Mixer;

// Names content/sound/<key>.wav, as in "effects/GetCoin". Without a key it is silence. A clip that a table gives an
// entry of its own, as a hero's voice line, names that entry too, as "hero 10011", even where the table has none.
class AudioClip {
 public:
  AudioClip() = default;
  explicit AudioClip(std::string key, std::string entry = "") : key_(std::move(key)), entry_(std::move(entry)) {}

  const std::string& Key() const { return key_; }
  const std::string& Entry() const { return entry_; }
  std::string Path() const;
  explicit operator bool() const { return !key_.empty(); }
  bool operator==(const AudioClip&) const = default;

 private:
  std::string key_;
  std::string entry_;
};

// What a source was asked to play, with or without a device, as a test reads what the player hears.
struct PlayedSound {
  std::uint64_t Cause = 0;  // engine/base/cause.h
  std::string Source;       // The source's name, as "music".
  std::string Clip;         // Empty where silence was asked for an entry.
  std::string Entry;
  float Volume = 1;
  bool IsMuted = false;
  bool IsTrack = false;  // Else a one-shot.
};

// Plays one track, and any number of one-shots over it, at one volume. It must not outlive the world.
class AudioSource {
 public:
  // `name` is what the mixer's record of what was played calls it.
  explicit AudioSource(std::string name);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // Starts the track from its beginning, in place of the running one.
  void Play(const AudioClip& clip);
  // Silence, but for the mixer's record where the clip names an entry.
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
  void Record_(const AudioClip& clip, bool isTrack);

  Mixer& mixer_;
  std::string name_;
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
