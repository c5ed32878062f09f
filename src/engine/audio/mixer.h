// The world's audio device: its channels, in groups, and the clips loaded for them.
#pragma once

#include <array>
#include <map>
#include <string>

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
  int lastGroup_ = 0;
  bool isOpen_ = false;
  bool isSuspended_ = false;
};

}  // namespace zandrel
