// Chooses the clip with which a hero speaks.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "framework/audio/clips.h"

namespace zandrel {

// There is one set of voices, whatever the language of the texts.
class VoiceLanguageSwitcher {
 public:
  // Silence for hero 0 and, with a warning, for a hero without a voice; the clip names its hero, as "hero 10011",
  // but for hero 0.
  AudioClip GetHeroVoiceClip(int heroID, HeroVoiceType voiceType);

 private:
  std::string Line_(HeroVoiceType voiceType);

  // Both rotations are shared by all heroes.
  int injuriedVoiceIndex_ = 0;
  int idleVoiceIndex_ = 0;
};

}  // namespace zandrel
