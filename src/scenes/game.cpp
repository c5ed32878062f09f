#include "scenes/game.h"

#include "app/model/analytics.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/files/txt_model.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/localization/language.h"
#include "framework/tools/device_tools.h"
#include "scenes/login_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/tutorial/battle_tutorial_scene.h"
#include "scenes/tutorial/card_tutorial_scene.h"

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
  FirebaseManager::GetInstance().SetUpMessaging();
  World::Current().LoadScene(SceneNameOf(SceneType::Login));
}

}  // namespace

void StartGame(World& world) {
  SetAsideFiles::Reload();  // What a start killed before it told of it is told by this one.
  world.RegisterScene(SceneNameOf(SceneType::Launch), BuildLaunchScene);
  RegisterLoginScenes(world);
  world.RegisterScene(SceneNameOf(SceneType::CardTutorial), BuildCardTutorialScene);
  world.RegisterScene(SceneNameOf(SceneType::BattleTutorial), BuildBattleTutorialScene);
  world.RegisterScene(SceneNameOf(SceneType::Main), BuildMainScene);
  world.LoadScene(SceneNameOf(SceneType::Launch));
}

}  // namespace zandrel
