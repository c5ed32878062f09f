/*
 * Composes the login scene, the blocked player's scene and the unreadable files' scene, each from
 * a module list that binds its services and a procedure that sets it up. The first two are wrapped
 * so that an UnreadableFileError thrown while they are built leads to the third. The third is
 * registered unwrapped, so the same error there doesn't load that scene from within itself. Its
 * retry leads back to the launch scene.
 */
#include "scenes/login_scene.h"

#include "app/app_module.h"
#include "app/login/login_flow.h"
#include "app/login/login_gates.h"
#include "app/login/login_views.h"
#include "app/platform/platform_services.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "framework/files/files.h"
#include "framework/inject/composition_root.h"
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

constexpr SceneInjectModule kLoginModules[] = {
    CommonModules,        TouchScreenEFXModule, PlatformServicesModule, ThirdPartyLoginToolModule,
    SelectLanguageModule, WebPageModule,        LoginSceneModule,
};

constexpr SceneInjectModule kBlockPlayerModules[] = {CommonModules, TouchScreenEFXModule};

// Back to front.
template <class... Views>
void PlaceViews(GameCanvas& canvas) {
  (PlaceView(*Inject<Views>(), canvas.GetObject()), ...);
}

class LoginProcedure : public ISceneLoop {
 public:
  void SetUp() override {
    common_->SetUp();
    PlaceViews<LoginPageView, LoginButtonPanelView, LocalLoginConfirmView, UpdateApplicationVersionView,
               ServiceAgreementDialogView>(*canvas_);
    common_->SetUpSystemViews(systemCanvas_->GetObject());
    // Over the dialogs: it is for a player who can't get past them.
    PlaceViews<LoginProblemReportView>(*systemCanvas_);
    // Comes last, when the login's pages, the shared dialogs and the problem report have all been
    // placed.
    login_->SetUp();
  }

  void OnUpdate(float deltaTime) override { common_->OnUpdate(deltaTime); }

 private:
  Inject<CommonSetter> common_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<GameCanvas, LobbySystemCanvasAttr> systemCanvas_;
  Inject<LoginSceneFacade> login_;
};

class BlockPlayerProcedure : public ISceneLoop {
 public:
  // Leaves out SetUpSystemViews, so this scene has no loading page, dialogs or connection views,
  // and its OnUpdate has nothing to pass on.
  void SetUp() override {
    common_->SetUp();
    Instantiate("app/login/blocked_player", &canvas_->GetObject());
  }

  void OnUpdate(float) override {}

 private:
  Inject<CommonSetter> common_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
};

// Reads none of the player's files, not even the saved volumes, until they can all be read; then the game starts over.
class UnreadableFilesProcedure : public ISceneLoop {
 public:
  void SetUp() override {
    texts_->LoadLocalization();
    fonts_->SetUp();
    PlaceViews<UnreadableFilesView>(*canvas_);
    // The result is ignored: if the files have become readable by now, the scene still waits for
    // the player's click.
    ShowPlace_();
    // Looks afresh at each click. If one file has been mended but a second still can't be read,
    // the view names the second and the scene stays; with none left, the launch scene runs its
    // checks again.
    view_->RegisterOnClickRetry([this] {
      if (!ShowPlace_()) World::Current().LoadScene(SceneNameOf(SceneType::Launch));
    });
  }

  void OnUpdate(float) override {}

 private:
  // True while something can't be read. Otherwise the view keeps the place it showed last.
  bool ShowPlace_() {
    const std::optional<std::string> place = FindUnreadablePlayerFile();
    if (place) view_->SetPlace(*place);
    return place.has_value();
  }

  Inject<LocalizationTextDefineModel> texts_;
  Inject<TextSetter> fonts_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
  Inject<UnreadableFilesView> view_;
};

void UnreadableFilesModule(Kernel& kernel) {
  BindToTemplate<UnreadableFilesView>(kernel, "app/login/unreadable_files");
}

constexpr SceneInjectModule kUnreadableFilesModules[] = {CommonModules, TouchScreenEFXModule, UnreadableFilesModule};

}  // namespace

Callback<> OrUnreadableFilesScene(Callback<> build) {
  // The result owns `build`, so it can be run long after this function returns. The try covers
  // what `build` throws while it runs, not what a callback it leaves behind throws later; other
  // exceptions pass through.
  return [build = std::move(build)] {
    try {
      build();
    } catch (const UnreadableFileError& failure) {
      LogWarn(Format("The scene can't be set up, since {0} can't be read", failure.Place()));
      World::Current().LoadScene(kUnreadableFilesSceneName);
    }
  };
}

void RegisterLoginScenes(World& world) {
  world.RegisterScene(SceneNameOf(SceneType::Login),
                      OrUnreadableFilesScene([] { ComposeScene<LoginProcedure>(kLoginModules); }));
  world.RegisterScene(kBlockPlayerSceneName,
                      OrUnreadableFilesScene([] { ComposeScene<BlockPlayerProcedure>(kBlockPlayerModules); }));
  world.RegisterScene(kUnreadableFilesSceneName,
                      [] { ComposeScene<UnreadableFilesProcedure>(kUnreadableFilesModules); });
}

}  // namespace zandrel
