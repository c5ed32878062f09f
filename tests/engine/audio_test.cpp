#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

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
  AudioSource music("music");
  AudioSource effects("effects");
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
  AudioSource source("music");
  source.Play(AudioClip("music/Lobby"));
  source.SetVolume(0.5f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.Resume();
  EXPECT_TRUE(source.IsPlaying());
}

// What is heard is read from the mixer's record, device or none: each clip asked for, whose entry it is, and how loud,
// and silence asked for an entry, as a hero whose table holds no voice, though silence for nobody is no sound.
TEST(AudioTest, TheMixerRecordsWhatEachSourceWasAskedToPlayWithoutADevice) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  World world;
  const Mixer& mixer = world.Service<Mixer>();
  AudioSource music("music");
  AudioSource effects("effects");
  music.SetVolume(0.3f);
  music.Play(AudioClip("music/Lobby"));
  effects.SetMuted(true);
  effects.PlayOneShot(AudioClip("voices/Idle0_2", "hero 10012"));
  effects.PlayOneShot(AudioClip());
  effects.PlayOneShot(AudioClip("", "hero 99999"));
  const auto seen = [](const PlayedSound& played) {
    return std::tuple(played.Source, played.Clip, played.Entry, played.Volume, played.IsMuted, played.IsTrack);
  };
  ASSERT_EQ(mixer.Played().size(), 3u);
  EXPECT_EQ(seen(mixer.Played()[0]), std::tuple("music", "music/Lobby", "", 0.3f, false, true));
  EXPECT_EQ(seen(mixer.Played()[1]), std::tuple("effects", "voices/Idle0_2", "hero 10012", 1.f, true, false));
  EXPECT_EQ(seen(mixer.Played()[2]), std::tuple("effects", "", "hero 99999", 1.f, true, false));
  EXPECT_FALSE(effects.LastOneShot().Entry().empty());
}

}  // namespace
}  // namespace zandrel
