#include "scenes/folder_in_use_scene.h"

#include "app/login/login_views.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "engine/scene/world.h"
#include "framework/inject/composition_root.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/localization/language.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "framework/view/game_canvas.h"
#include "framework/view/view_bindings.h"
#include "scenes/common_modules.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"
#include "ui/widgets/font_settings.h"

namespace zandrel {
namespace {

// Reads nothing in the folder and writes nothing there, not even the language that the player chose, since the game
// that holds it may be writing there; once that game has ended, Try Again starts this one.
class FolderInUseProcedure : public ISceneLoop {
 public:
  void SetUp() override {
    LanguageSetting::SetLanguageWithSystem();
    texts_->LoadLocalization();
    fonts_->SetUp();
    PlaceView(*view_, canvas_->GetObject());
    view_->SetPlace(DataFolder());
    LogWarn(Format("The game is already running with the folder {0}", DataFolder()));
    view_->RegisterOnClickRetry([] {
      if (App::Current().HoldDataFolder()) World::Current().LoadScene(SceneNameOf(SceneType::Launch));
    });
  }

  void OnUpdate(float) override {}

 private:
  Inject<LocalizationTextDefineModel> texts_;
  Inject<TextSetter> fonts_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<UnreadableFilesView> view_;
};

void FolderInUseModule(Kernel& kernel) { BindToTemplate<UnreadableFilesView>(kernel, "app/login/folder_in_use"); }

constexpr SceneInjectModule kFolderInUseModules[] = {CommonModules, TouchScreenEFXModule, FolderInUseModule};

}  // namespace

void RegisterFolderInUseScene(World& world) {
  world.RegisterScene(kFolderInUseSceneName, [] { ComposeScene<FolderInUseProcedure>(kFolderInUseModules); });
}

}  // namespace zandrel
