#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/world.h"

namespace zandrel {
namespace {

TEST(AudioTest, OneShotsOverlapATrackAndSourcesStopApart) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  World world;
  Mixer& mixer = world.Service<Mixer>();
  ASSERT_TRUE(mixer.Open());
  AudioSource music;
  AudioSource effects;
  music.Play(AudioClip("music/Login"));
  music.Play(AudioClip("music/Lobby"));
  effects.PlayOneShot(AudioClip("music/RoundBattle"));
  effects.PlayOneShot(AudioClip("music/RoundBattle"));
  EXPECT_EQ(mixer.BusyChannels(), 3);
  effects.Stop();
  EXPECT_EQ(mixer.BusyChannels(), 1);
}

TEST(AudioTest, WithoutADeviceSourcesStillKeepTheirState) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  World world;
  EXPECT_FALSE(world.Service<Mixer>().Open());
  AudioSource source;
  source.Play(AudioClip("music/Lobby"));
  source.SetVolume(0.5f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
}

}  // namespace
}  // namespace zandrel
