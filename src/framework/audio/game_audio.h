// What features play music, effects and hero voices through, and what a scene's procedure sets them up with.
#pragma once

#include <functional>

#include "engine/base/handle.h"
#include "framework/audio/clips.h"
#include "framework/inject/inject.h"

namespace zandrel {

class AudioClip;
class BGMPlayer;
class SoundPlayer;
class VoiceLanguageSwitcher;

AudioClip ClipOf(BGMClip clip);
// Silence for None.
AudioClip ClipOf(SoundClip clip);

class GameBGMPlayer {
 public:
  void SetUp();
  void OnUpdate(float deltaTime);

  void PlayBGM(BGMClip clipID);
  void PlayBGM(const AudioClip& clip);
  void FadeOutCurrentBGMThenStop();
  void SetLoop(bool isLoop);
  void SetVolume(float volume);
  void Mute();
  void UnMute();

 private:
  Inject<BGMPlayer> bgmPlayer_;
};

class GameSoundPlayer : public Trackable {
 public:
  void Play(SoundClip soundClip);
  void Play(const AudioClip& clip);
  void PlayHeroVoice(int heroID, HeroVoiceType voiceType);
  // Cuts every running effect.
  void Stop();
  void SetVolume(float volume);
  void Mute();
  void UnMute();

 private:
  Inject<SoundPlayer> soundPlayer_;
  Inject<VoiceLanguageSwitcher> voiceLanguageSwitcher_;
};

// Gives the button widgets their sound player, for as long as its scene lives.
class GameSoundSetter {
 public:
  void SetUp();

 private:
  Inject<GameSoundPlayer> gameSoundPlayer_;
};

// For widgets, which have no kernel. Silent until a GameSoundSetter was set up.
void PlayButtonSound(SoundClip soundClip);

struct VolumeLevels {
  static constexpr int kLoudest = 10;

  int Music = kLoudest;
  int Effects = kLoudest;
};

// Applies the saved volumes and ticks the music.
class GameAudioSetter {
 public:
  // The scene fills this from the player's settings.
  std::function<VolumeLevels()> ReadSavedLevels = [] { return VolumeLevels{}; };

  void SetUp();
  void OnUpdate(float deltaTime);

 private:
  Inject<GameBGMPlayer> gameBgmPlayer_;
  Inject<GameSoundPlayer> gameSoundPlayer_;
};

// AudioModule binds the two lasting players, which the other two need.
void AudioModule(Kernel& kernel);
void BGMModule(Kernel& kernel);
void SoundModule(Kernel& kernel);

}  // namespace zandrel
