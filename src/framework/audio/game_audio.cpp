/*
 * Turns clip ids into clips and passes them, with volume and muting, to the music and effects
 * players that outlive the scene. GameAudioSetter readies both players when a scene starts and
 * then ticks the music. AudioModule binds the lasting players to which everything else here
 * forwards.
 */
#include "framework/audio/game_audio.h"

#include "engine/scene/world.h"
#include "framework/audio/audio_players.h"
#include "framework/audio/hero_voices.h"
#include "framework/inject/kernel.h"

namespace zandrel {
namespace {

// Shared by all button widgets. The latest GameSoundSetter to be set up wins, and the handle turns
// empty once its player is gone.
Handle<GameSoundPlayer> buttonSoundPlayer;

template <class Catalogue>
AudioClip ClipIn(const std::string& folder, Catalogue clip) {
  // An enum can hold a number that has no name, which would otherwise end up in a path.
  if (!IsDefined(clip)) throw std::out_of_range("There is no clip " + folder + EnumName(clip));
  return AudioClip(folder + EnumName(clip));
}

template <class Player>
void BindLasting(Kernel& kernel) {
  // Hands out the world's own player, so volume, muting and music carry over from the scene
  // before.
  kernel.BindSceneObject<Player>([]() -> Player& { return World::Current().Service<Player>(); });
}

}  // namespace

AudioClip ClipOf(BGMClip clip) { return ClipIn("music/", clip); }
// None is taken out first, as ClipIn would look for a clip of that name.
AudioClip ClipOf(SoundClip clip) { return clip == SoundClip::None ? AudioClip() : ClipIn("effects/", clip); }

void GameBGMPlayer::SetUp() { bgmPlayer_->SetUp(); }
void GameBGMPlayer::OnUpdate(float deltaTime) { bgmPlayer_->OnUpdate(deltaTime); }
void GameBGMPlayer::PlayBGM(BGMClip clipID) { PlayBGM(ClipOf(clipID)); }
void GameBGMPlayer::PlayBGM(const AudioClip& clip) { bgmPlayer_->PlayBGMWithFade(clip); }
void GameBGMPlayer::FadeOutCurrentBGMThenStop() { bgmPlayer_->FadeOutCurrentBGMThenStop(); }
void GameBGMPlayer::SetLoop(bool isLoop) { bgmPlayer_->SetLoop(isLoop); }
void GameBGMPlayer::SetVolume(float volume) { bgmPlayer_->SetVolume(volume); }
void GameBGMPlayer::Mute() { bgmPlayer_->Mute(); }
void GameBGMPlayer::UnMute() { bgmPlayer_->UnMute(); }

void GameSoundPlayer::Play(SoundClip soundClip) { Play(ClipOf(soundClip)); }
void GameSoundPlayer::Play(const AudioClip& clip) { soundPlayer_->PlayAudioClipOneShot(clip); }
void GameSoundPlayer::Stop() { soundPlayer_->Stop(); }
void GameSoundPlayer::SetVolume(float volume) { soundPlayer_->SetVolume(volume); }
void GameSoundPlayer::Mute() { soundPlayer_->Mute(); }
void GameSoundPlayer::UnMute() { soundPlayer_->UnMute(); }

void GameSoundPlayer::PlayHeroVoice(int heroID, HeroVoiceType voiceType) {
  if (heroID != 0) Play(voiceLanguageSwitcher_->GetHeroVoiceClip(heroID, voiceType));
}

void GameSoundSetter::SetUp() { buttonSoundPlayer = gameSoundPlayer_.Get(); }

void PlayButtonSound(SoundClip soundClip) {
  if (buttonSoundPlayer) buttonSoundPlayer->Play(soundClip);
}

void GameAudioSetter::SetUp() {
  gameBgmPlayer_->SetUp();
  // The lasting players may still be muted from an earlier scene.
  gameBgmPlayer_->UnMute();
  gameSoundPlayer_->UnMute();
  const VolumeLevels levels = ReadSavedLevels();
  // A saved level of 7 out of 10 becomes a volume of 0.7.
  gameBgmPlayer_->SetVolume(Fraction(levels.Music, VolumeLevels::kLoudest));
  gameSoundPlayer_->SetVolume(Fraction(levels.Effects, VolumeLevels::kLoudest));
}

// A track starts only after a delay that these ticks count down, so without them PlayBGM would
// stay silent.
void GameAudioSetter::OnUpdate(float deltaTime) { gameBgmPlayer_->OnUpdate(deltaTime); }

void AudioModule(Kernel& kernel) {
  BindLasting<BGMPlayer>(kernel);
  BindLasting<SoundPlayer>(kernel);
}

void BGMModule(Kernel& kernel) { kernel.BindEach<GameAudioSetter, GameBGMPlayer>(); }
void SoundModule(Kernel& kernel) { kernel.BindEach<VoiceLanguageSwitcher, GameSoundPlayer, GameSoundSetter>(); }

}  // namespace zandrel
