#include "scenes/game.h"

#include "app/login/login_gates.h"
#include "app/model/analytics.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "framework/files/files.h"
#include "framework/files/txt_model.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/localization/language.h"
#include "framework/text/format.h"
#include "framework/tools/device_tools.h"
#include "scenes/folder_in_use_scene.h"
#include "scenes/login_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/tutorial/battle_tutorial_scene.h"
#include "scenes/tutorial/card_tutorial_scene.h"

namespace zandrel {
namespace {

void BuildLaunchScene() {
  // Two games on one folder would write over each other's files and play the one account unaware of each other.
  if (!App::Current().HoldDataFolder()) return World::Current().LoadScene(kFolderInUseSceneName);
  HoldAccountDataFolder();
  // A file that stands there but can't be read would be taken for missing: the sign-in would offer a new guest, and
  // the files would be written over. Nothing starts until they can be read.
  const std::optional<std::string> unreadable = CleanUpAndFindUnreadablePlayerFile();
  MemoryTool::SetUp();
  Input::Current().SetMultiTouchEnabled(false);
  // The record is only read here: its absence is how the login scene knows to ask for a language.
  const LanguageLocalTxtModel languageRecord;
  try {
    if (languageRecord.CheckFileIsExist()) {
      LanguageSetting::SetLanguage(languageRecord.GetLanguage());
    } else {
      LanguageSetting::SetLanguageWithSystem();
    }
  } catch (const UnreadableFileError&) {
    LanguageSetting::SetLanguageWithSystem();
  } catch (const SaveError&) {
    // Such as another user's damaged record, which is left as it is: the login tells it, once it can.
    LanguageSetting::SetLanguageWithSystem();
  }
  if (unreadable) {
    LogWarn(Format("The game's files can't be read, starting with {0}", *unreadable));
    return World::Current().LoadScene(kUnreadableFilesSceneName);
  }
  FirebaseManager::GetInstance().SetUpMessaging();
  World::Current().LoadScene(SceneNameOf(SceneType::Login));
}

}  // namespace

void StartGame(World& world) {
  SetAsideFiles::Reload();  // What a start killed before it told of it is told by this one.
  world.RegisterScene(SceneNameOf(SceneType::Launch), BuildLaunchScene);
  RegisterLoginScenes(world);
  RegisterFolderInUseScene(world);
  world.RegisterScene(SceneNameOf(SceneType::CardTutorial), OrUnreadableFilesScene(BuildCardTutorialScene));
  world.RegisterScene(SceneNameOf(SceneType::BattleTutorial), OrUnreadableFilesScene(BuildBattleTutorialScene));
  world.RegisterScene(SceneNameOf(SceneType::Main), OrUnreadableFilesScene(BuildMainScene));
  world.LoadScene(SceneNameOf(SceneType::Launch));
}

}  // namespace zandrel
