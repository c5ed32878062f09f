// The tutorials' music and sounds.
#pragma once

#include "engine/audio/audio_source.h"
#include "framework/audio/game_audio.h"

namespace zandrel {

class TutorialAudioPlayer {
 public:
  // Restarts it, and leaves what CheckPlayBgm compares with alone.
  void PlayBgm(BGMClip clip) { music_->PlayBGM(clip); }
  // Only if it isn't the clip last given here. An empty one fades the music out.
  void CheckPlayBgm(const AudioClip& clip);
  void CheckPlayBgm(BGMClip clip) { CheckPlayBgm(ClipOf(clip)); }

  // Cuts the running sounds, unless the clip is empty.
  void PlaySound(const AudioClip& clip);
  void PlaySound(SoundClip clip) { PlaySound(ClipOf(clip)); }
  void StopSound() { sounds_->Stop(); }

 private:
  Inject<GameSoundPlayer> sounds_;
  Inject<GameBGMPlayer> music_;
  AudioClip currentBgm_;
};

}  // namespace zandrel
