/*
 * Plays clips on SDL_mixer's channels and tags each channel it uses with the group that took it,
 * the number by which Stop, SetPaused and SetVolume find a source's sounds again. A group's pause
 * and the app's are kept apart and meet in ApplyPauses_.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/app/app.h"
#include "engine/base/checked.h"
#include "engine/base/log.h"

namespace zandrel {
namespace {

// The format in which the content build writes the clips, so that loading one converts nothing.
constexpr int kSampleRate = 32000;
constexpr int kSpeakers = 1;
constexpr int kBufferSamples = 512;
// Several loud effects at once would clip without it.
constexpr float kHeadroom = 0.7f;

// Full volume gives 1 * 0.7 * 128 = 89.6, so level 90.
int ToLevel(float volume) { return RoundToInt(volume * kHeadroom * MIX_MAX_VOLUME); }

}  // namespace

Mixer::Mixer() {
  if (!App::Exists() || App::Current().IsHeadless() || !Open()) return;
  App::Current().AddPauseListener(*this, [this](bool paused) {
    isSuspended_ = paused;
    ApplyPauses_();
  });
}

Mixer::~Mixer() {
  if (!isOpen_) return;
  // Chunks go before the device closes; a failed load left a null, which SDL_mixer ignores.
  for (const auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Open() {
  if (isOpen_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    isOpen_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kSpeakers, kBufferSamples, nullptr, 0) == 0;
    // Gives the subsystem back here, since the destructor returns early without an open device.
    if (!isOpen_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (isOpen_) {
    Mix_AllocateChannels(kChannelCount);
  } else {
    LogInfo(std::string("Playing without sound: ") + SDL_GetError());
  }
  return isOpen_;
}

void Mixer::Play(int group, const std::string& path, float volume, bool loop) {
  Mix_Chunk* chunk = isOpen_ ? Load_(path) : nullptr;
  // Looks through all channels, whatever their group; a paused one still counts as busy.
  const int channel = chunk ? Mix_GroupAvailable(-1) : -1;
  if (channel < 0) return;
  channels_[channel] = {group};
  Mix_Volume(channel, ToLevel(volume));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  // Started while the app is suspended, it keeps its channel and is heard once ApplyPauses_
  // resumes it.
  if (isSuspended_) Mix_Pause(channel);
}

void Mixer::Stop(int group) {
  for (int i = 0; i < kChannelCount; ++i) {
    // Groups count from 1 and an unused channel has 0, so without a device nothing matches.
    if (channels_[i].Group == group) Mix_HaltChannel(i);
  }
}

void Mixer::SetPaused(int group, bool paused) {
  for (Channel& channel : channels_) {
    if (channel.Group == group) channel.IsPaused = paused;
  }
  ApplyPauses_();
}

void Mixer::SetVolume(int group, float volume) {
  for (int i = 0; i < kChannelCount; ++i) {
    if (channels_[i].Group == group) Mix_Volume(i, ToLevel(volume));
  }
}

void Mixer::Record(PlayedSound played) {
  if (OnAnyPlayed) OnAnyPlayed(played);
  if (played_.size() == kRecorded) played_.pop_front();
  played_.push_back(std::move(played));
  ++recordedCount_;
}

int Mixer::BusyChannels() const { return isOpen_ ? Mix_Playing(-1) : 0; }

Mix_Chunk* Mixer::Load_(const std::string& path) {
  const auto [entry, isNew] = chunks_.try_emplace(path);
  // A failed load stays in the map as null, so it is logged once and not tried again.
  if (isNew) {
    entry->second = Mix_LoadWAV(path.c_str());
    if (!entry->second) LogError("Cannot load the sound " + path + ": " + Mix_GetError());
  }
  return entry->second;
}

void Mixer::ApplyPauses_() {
  for (int i = 0; isOpen_ && i < kChannelCount; ++i) {
    // Either reason is enough to pause, so a group its source paused stays silent when the app
    // comes back.
    if (isSuspended_ || channels_[i].IsPaused) {
      Mix_Pause(i);
    } else {
      Mix_Resume(i);
    }
  }
}

}  // namespace zandrel
