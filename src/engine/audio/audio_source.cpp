/*
 * Turns a source's requests into calls on the world's mixer through two channel groups, one for
 * the track and one for one-shots, so that a new track ends the old one and leaves the effects
 * sounding. The state kept here follows what was asked, not the device: a track that has run out
 * still counts as playing.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/base/cause.h"
#include "engine/base/paths.h"
#include "engine/scene/world.h"

namespace zandrel {

std::string AudioClip::Path() const { return ContentFolder() + "/sound/" + key_ + ".wav"; }

AudioSource::AudioSource(std::string name)
    : mixer_(World::Current().Service<Mixer>()),
      name_(std::move(name)),
      trackGroup_(mixer_.NewGroup()),
      oneShotGroup_(mixer_.NewGroup()) {}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play(const AudioClip& clip) {
  mixer_.Stop(trackGroup_);
  clip_ = clip;
  state_ = clip ? State::Playing : State::Stopped;
  Record_(clip, true);
  if (clip) mixer_.Play(trackGroup_, clip.Path(), Loudness_(), loop_);
}

void AudioSource::PlayOneShot(const AudioClip& clip) {
  // Recorded ahead of the check, as a clip without a key may still name an entry.
  Record_(clip, false);
  if (!clip) return;
  lastOneShot_ = clip;
  mixer_.Play(oneShotGroup_, clip.Path(), Loudness_(), false);
}

void AudioSource::Pause() {
  // A stopped source stays stopped, so a later Resume can't make it count as playing.
  if (state_ == State::Playing) state_ = State::Paused;
  for (const int group : {trackGroup_, oneShotGroup_}) mixer_.SetPaused(group, true);
}

void AudioSource::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
  for (const int group : {trackGroup_, oneShotGroup_}) mixer_.SetPaused(group, false);
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  for (const int group : {trackGroup_, oneShotGroup_}) mixer_.Stop(group);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  for (const int group : {trackGroup_, oneShotGroup_}) mixer_.SetVolume(group, Loudness_());
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  // Sends the loudness again; volume_ itself is unchanged, so unmuting brings it back.
  SetVolume(volume_);
}

void AudioSource::Record_(const AudioClip& clip, bool isTrack) {
  if (!clip && clip.Entry().empty()) return;
  mixer_.Record({.Cause = Cause::Current(),
                 .Source = name_,
                 .Clip = clip.Key(),
                 .Entry = clip.Entry(),
                 .Volume = volume_,
                 .IsMuted = muted_,
                 .IsTrack = isTrack});
}

}  // namespace zandrel
