// How buttons and dialogs, which no kernel builds, reach the scene's sound player. Silent until one is installed.
#pragma once

#include "engine/base/callback.h"

namespace zandrel {

enum class SoundClip;

class ButtonSoundPlayer {
 public:
  static void SetSoundPlayer(Callback<SoundClip> play) { play_ = std::move(play); }
  static void PlaySound(SoundClip clip) { play_(clip); }

 private:
  static inline Callback<SoundClip> play_;
};

}  // namespace zandrel
