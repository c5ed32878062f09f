#include "app/naming/modify_name_facade.h"
#include "app/platform/ads_adapter.h"
#include "app/platform/ads_facade.h"
#include "app/platform/sign_in_facade.h"
#include "app/web/web_facade.h"
#include "app/web/web_page_facade.h"
#include "app/web/web_view.h"
#include "app/widgets/loading_page.h"
#include "app/widgets/modify_name_dialog.h"
#include "framework/inject/kernel.h"
#include "framework/view/view_bindings.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void PlayerModifyNameModule(Kernel& kernel) {
  kernel.BindEach<PlayerModifyNameCostSetting, PlayerModifyNameFacade>();
  BindToLazyViewFactory<PlayerModifyNameDialogView, PlayerModifyNameCanvasAttr>(kernel, "app/modify_name");
}

void AdsModule(Kernel& kernel) {
  kernel.BindEach<AdsFacade, CompositeAdsPlayer, LevelPlayAdapter>();
  BindToTemplate<WaitForDownloadADView>(kernel, "app/wait_for_ad");
}

void ThirdPartyLoginToolModule(Kernel& kernel) {
  kernel.BindEach<FaceBookLoginTool, GoogleLoginTool, AppleIDLoginTool>();
}

void WebModule(Kernel& kernel) {
  kernel.BindEach<WebFacade, WebLinkTriggerHandler>();
  WebPageModule(kernel);
  BindToLazyViewFactory<WebView, DialogCanvasAttr>(kernel, "app/web_view");
}

void WebPageModule(Kernel& kernel) {
  kernel.Bind<WebPageFacade>();
  BindToLazyViewFactory<WebPageDialogView, DialogCanvasAttr>(kernel, "app/web_page");
}

void LoadingPageModule(Kernel& kernel) {
  kernel.Bind<CheckLoginDataPagePresenter>();
  BindToTemplate<CheckLoginDataPageView>(kernel, "app/loading_page");
}

}  // namespace zandrel
