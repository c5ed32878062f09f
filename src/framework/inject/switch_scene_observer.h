// The game's scenes, and the way from one to the next.
#pragma once

#include <string>

#include "framework/records/record.h"

namespace zandrel {

enum class SceneType { Launch, Login, CardTutorial, BattleTutorial, Main };
ENUM_NAMES(SceneType, Launch, Login, CardTutorial, BattleTutorial, Main)

// "LoginScene" and so on.
std::string SceneNameOf(SceneType scene);

class SwitchSceneObserver {
 public:
  static constexpr bool kAutoBind = true;

  // This scene finishes its frame; the next frame starts in the new one, with a fresh kernel.
  void SwitchScene(SceneType scene);
  bool IsInScene(SceneType scene) const;
};

}  // namespace zandrel
