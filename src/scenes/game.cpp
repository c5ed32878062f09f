#include "scenes/game.h"

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/localization/language.h"
#include "framework/tools/device_tools.h"
#include "scenes/main/main_scene.h"

namespace zandrel {
namespace {

void BuildLaunchScene() {
  MemoryTool::SetUp();
  Input::Current().SetMultiTouchEnabled(false);
  // The record is only read here: its absence is how the login scene knows to ask for a language.
  const LanguageLocalTxtModel languageRecord;
  if (languageRecord.CheckFileIsExist()) {
    LanguageSetting::SetLanguage(languageRecord.GetLanguage());
  } else {
    LanguageSetting::SetLanguageWithSystem();
  }
  // TODO(app): load the login scene
}

}  // namespace

void StartGame(World& world) {
  world.RegisterScene(SceneNameOf(SceneType::Launch), BuildLaunchScene);
  // TODO(app): the login and blocked-player scenes
  // TODO(tutorial): the card-tutorial and battle-tutorial scenes
  world.RegisterScene(SceneNameOf(SceneType::Main), BuildMainScene);
  world.LoadScene(SceneNameOf(SceneType::Launch));
}

}  // namespace zandrel
