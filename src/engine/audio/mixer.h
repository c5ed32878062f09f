// The world's audio device: its channels, in groups, and the clips loaded for them.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/handle.h"

struct Mix_Chunk;

namespace zandrel {

class Mixer : public Trackable {
 public:
  // Opens the device if the app has a window, and falls silent while that is minimised.
  Mixer();
  ~Mixer();

  // False if there is no device, which is no error: everything below then does nothing.
  bool Open();

  int NewGroup() { return ++lastGroup_; }
  // With every channel busy, the sound is skipped.
  void Play(int group, const std::string& path, float volume, bool loop);
  void Stop(int group);
  void SetPaused(int group, bool paused);
  void SetVolume(int group, float volume);
  int BusyChannels() const;

  // What the sources were asked to play, the latest last, device or none: the last kRecorded of them.
  static constexpr std::size_t kRecorded = 256;
  void Record(PlayedSound played);
  const std::deque<PlayedSound>& Played() const { return played_; }
  // How many have been asked for since the mixer was made, those that Played() no longer holds included.
  std::size_t RecordedCount() const { return recordedCount_; }
  // Told of each as it is asked for, in every world from now on.
  static inline std::function<void(const PlayedSound&)> OnAnyPlayed;

 private:
  struct Channel {
    int Group = 0;
    bool IsPaused = false;
  };
  static constexpr int kChannelCount = 32;

  Mix_Chunk* Load_(const std::string& path);
  void ApplyPauses_();

  std::array<Channel, kChannelCount> channels_;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::deque<PlayedSound> played_;
  std::size_t recordedCount_ = 0;
  int lastGroup_ = 0;
  bool isOpen_ = false;
  bool isSuspended_ = false;
};

}  // namespace zandrel
