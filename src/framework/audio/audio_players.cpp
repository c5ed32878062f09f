#include "framework/audio/audio_players.h"

#include "engine/base/math.h"

namespace zandrel {

void AudioPlayer::SetVolume(float volume) {
  currentVolume_ = Clamp01(volume);
  source_.SetVolume(currentVolume_);
}

void BGMPlayer::SetUp() {
  // A track that never got to start must not count as current, or asking for it again would do nothing.
  currentBGMClip_ = source_.Clip();
  eventInvoker_.CancelAllInvoke();
  EndFade_();
  SetLoop(true);
}

void BGMPlayer::OnUpdate(float deltaTime) {
  eventInvoker_.OnUpdate(deltaTime);
  if (!fade_) return;
  fadeTime_ += deltaTime;
  const float left = 1 - Fraction(fadeTime_, kFadeSeconds);
  source_.SetVolume(currentVolume_ * left * left);  // Squared, as the ear hears it.
  fade_ = left > 0;
}

void BGMPlayer::PlayBGMWithFade(const AudioClip& clip) {
  if (clip == currentBGMClip_) return;
  currentBGMClip_ = clip;
  RePlayCurrentBGM();
}

void BGMPlayer::RePlayCurrentBGM() {
  StartFade_();
  eventInvoker_.CancelInvoke(this, &BGMPlayer::Stop);  // It was meant for the old track.
  eventInvoker_.Invoke(this, &BGMPlayer::PlayCurrent_, kFadeSeconds);
}

void BGMPlayer::FadeOutCurrentBGMThenStop() {
  StartFade_();
  StopBGMWithDelay(kFadeSeconds);
}

void BGMPlayer::StopBGMWithDelay(float delay) { eventInvoker_.Invoke(this, &BGMPlayer::Stop, delay); }

void BGMPlayer::Pause() {
  source_.Pause();
  EndFade_();
}

void BGMPlayer::Stop() {
  source_.Stop();
  EndFade_();
}

void BGMPlayer::StartFade_() {
  fade_ = true;
  fadeTime_ = 0;
}

void BGMPlayer::EndFade_() {
  fade_ = false;
  source_.SetVolume(currentVolume_);
}

void BGMPlayer::PlayCurrent_() {
  // The faded volume gives way to the player's before the track starts, so that it starts as loud as it plays.
  EndFade_();
  source_.Play(currentBGMClip_);
}

}  // namespace zandrel
