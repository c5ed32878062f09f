/*
 * Remembers the last checked music clip, so that asking for it again doesn't restart it.
 */
#include "tutorial/framework/audio_player.h"

namespace zandrel {

void TutorialAudioPlayer::CheckPlayBgm(const AudioClip& clip) {
  if (clip == currentBgm_) return;
  currentBgm_ = clip;
  music_->PlayBGM(clip);
}

void TutorialAudioPlayer::PlaySound(const AudioClip& clip) {
  if (!clip) return;
  StopSound();
  sounds_->Play(clip);
}

}  // namespace zandrel
