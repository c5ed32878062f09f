#include "scenes/login_scene.h"

#include "app/app_module.h"
#include "app/login/login_flow.h"
#include "app/login/login_views.h"
#include "app/platform/platform_services.h"
#include "engine/assets/templates.h"
#include "engine/scene/world.h"
#include "framework/inject/composition_root.h"
#include "framework/view/game_canvas.h"
#include "scenes/common_modules.h"
#include "ui/lobby_canvases.h"
#include "ui/screen/screen_modules.h"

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
  void SetUp() override {
    common_->SetUp();
    Instantiate("app/login/blocked_player", &canvas_->GetObject());
  }

  void OnUpdate(float) override {}

 private:
  Inject<CommonSetter> common_;
  Inject<GameCanvas, LobbyStaticCanvasAttr> canvas_;
};

}  // namespace

void RegisterLoginScenes(World& world) {
  world.RegisterScene(SceneNameOf(SceneType::Login), [] { ComposeScene<LoginProcedure>(kLoginModules); });
  world.RegisterScene(kBlockPlayerSceneName, [] { ComposeScene<BlockPlayerProcedure>(kBlockPlayerModules); });
}

}  // namespace zandrel
