/*
 * Drives the game's music and sound players through a real kernel and checks the resulting state
 * of their audio sources. Time passes only where a test calls the setter's OnUpdate, so a fade is
 * stepped by hand in fractions of its length. The fixture binds the audio modules and sets up the
 * main setter, while the setter for button sounds is left to the test that needs it.
 */
#include "framework/audio/game_audio.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_players.h"
#include "framework/audio/hero_voices.h"
#include "framework/inject/kernel.h"

namespace zandrel {
namespace {

constexpr float kFade = BGMPlayer::kFadeSeconds;
constexpr int kHero = 10011;

class GameAudioTest : public testing::Test {
 protected:
  GameAudioTest() {
    for (const SceneInjectModule module : {AudioModule, BGMModule, SoundModule}) module(kernel_);
    Setter().SetUp();
  }

  GameAudioSetter& Setter() { return kernel_.Get<GameAudioSetter>(); }
  GameBGMPlayer& Music() { return kernel_.Get<GameBGMPlayer>(); }
  GameSoundPlayer& Effects() { return kernel_.Get<GameSoundPlayer>(); }
  const AudioSource& MusicSource() { return kernel_.Get<BGMPlayer>().Source(); }
  const AudioSource& EffectsSource() { return kernel_.Get<SoundPlayer>().Source(); }

  // Requests a track and steps slightly past one whole fade, so the switch is over when this
  // returns.
  void StartMusic(BGMClip clip) {
    Music().PlayBGM(clip);
    Setter().OnUpdate(kFade * 1.1f);
  }

  // Declared before the kernel, so it is destroyed after it and outlives the players that the
  // kernel holds.
  World world_;
  Kernel kernel_;
};

TEST_F(GameAudioTest, EveryCatalogueEntryHasAClip) {
  std::vector<AudioClip> clips;
  for (const BGMClip clip : EnumValues<BGMClip>()) clips.push_back(ClipOf(clip));
  for (const SoundClip clip : EnumValues<SoundClip>()) {
    // None stands for no sound and has no file to look for.
    if (clip != SoundClip::None) clips.push_back(ClipOf(clip));
  }
  VoiceLanguageSwitcher voices;
  for (const HeroVoiceType type : EnumValues<HeroVoiceType>()) {
    // Asks twice in a row for each of four heroes, since successive requests can give different
    // recordings, as the HeroVoices test shows.
    for (int i = 0; i < 8; ++i) clips.push_back(voices.GetHeroVoiceClip(kHero + i / 2, type));
  }
  for (const AudioClip& clip : clips) EXPECT_TRUE(std::filesystem::exists(clip.Path())) << clip.Key();
  EXPECT_THROW(ClipOf(static_cast<SoundClip>(185)), std::out_of_range);
}

// Each request restarts the wait. At 1.2 fades after the Lobby request the old track is still
// loaded, because only 0.6 have passed since RoundBattle was asked for; the next step brings that
// to 1.2 and the switch happens. Lobby is skipped altogether.
TEST_F(GameAudioTest, OnlyTheLastRequestStartsOneFadeAfterIt) {
  StartMusic(BGMClip::Login);
  Music().PlayBGM(BGMClip::Lobby);
  Setter().OnUpdate(kFade * 0.6f);
  EXPECT_LT(MusicSource().Volume(), 0.5f);
  Music().PlayBGM(BGMClip::RoundBattle);
  Setter().OnUpdate(kFade * 0.6f);
  EXPECT_EQ(MusicSource().Clip(), ClipOf(BGMClip::Login));
  Setter().OnUpdate(kFade * 0.6f);
  EXPECT_EQ(MusicSource().Clip(), ClipOf(BGMClip::RoundBattle));
  EXPECT_EQ(MusicSource().Volume(), 1);
  EXPECT_TRUE(MusicSource().Loops());
}

TEST_F(GameAudioTest, AStopOutlastsARequestForTheSameTrackButNotForAnother) {
  StartMusic(BGMClip::Lobby);
  Music().FadeOutCurrentBGMThenStop();
  StartMusic(BGMClip::Lobby);
  EXPECT_FALSE(MusicSource().IsPlaying());

  // The music is already silent here, and the second stop is still overruled by a request for a
  // different track.
  Music().FadeOutCurrentBGMThenStop();
  StartMusic(BGMClip::RoundBattle);
  EXPECT_TRUE(MusicSource().IsPlaying());
}

// SetUp drops the waiting request. The player must forget it too, or the second request would pass
// for a repeat and be ignored.
TEST_F(GameAudioTest, ATrackThatSetUpDiscardedCanBeAskedForAgain) {
  Music().PlayBGM(BGMClip::Lobby);
  Setter().SetUp();
  Setter().OnUpdate(kFade * 2);
  EXPECT_FALSE(MusicSource().IsPlaying());
  StartMusic(BGMClip::Lobby);
  EXPECT_TRUE(MusicSource().IsPlaying());
}

// Saved levels count in tenths, so 3 becomes a volume of 0.3. SetVolume takes the volume itself
// and caps it at 1.
TEST_F(GameAudioTest, SetUpUnmutesAndAppliesTheSavedLevels) {
  Music().Mute();
  Setter().ReadSavedLevels = [] { return VolumeLevels{.Music = 3, .Effects = 0}; };
  Setter().SetUp();
  EXPECT_FALSE(MusicSource().IsMuted());
  EXPECT_FLOAT_EQ(MusicSource().Volume(), 0.3f);
  EXPECT_EQ(EffectsSource().Volume(), 0);
  Effects().SetVolume(7);
  EXPECT_EQ(EffectsSource().Volume(), 1);
}

TEST_F(GameAudioTest, ButtonsAreSilentUntilTheSoundSetterIsSetUp) {
  PlayButtonSound(SoundClip::Yes);
  EXPECT_FALSE(EffectsSource().LastOneShot());
  kernel_.Get<GameSoundSetter>().SetUp();
  PlayButtonSound(SoundClip::Yes);
  EXPECT_EQ(EffectsSource().LastOneShot(), ClipOf(SoundClip::Yes));
}

TEST_F(GameAudioTest, HeroVoices) {
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevelEnum, std::string_view line) { lines.emplace_back(line); });
  // ID 0 is passed over silently, while an unknown ID logs one line; neither plays anything.
  Effects().PlayHeroVoice(0, HeroVoiceType::Attack);
  Effects().PlayHeroVoice(7, HeroVoiceType::Attack);
  EXPECT_FALSE(EffectsSource().LastOneShot());
  EXPECT_EQ(lines, std::vector<std::string>{"Hero ID 7 Is Not Defined In HeroVoice"});

  Effects().PlayHeroVoice(kHero, HeroVoiceType::Injuried);
  EXPECT_EQ(EffectsSource().LastOneShot().Key(), "voices/Injuried1_0");
  Effects().PlayHeroVoice(kHero + 1, HeroVoiceType::Injuried);
  EXPECT_EQ(EffectsSource().LastOneShot().Key(), "voices/Injuried0_1");
}

}  // namespace
}  // namespace zandrel
