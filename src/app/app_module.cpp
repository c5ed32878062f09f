#include "app/app_module.h"

#include "app/language/select_language_views.h"
#include "app/login/account_entry.h"
#include "app/login/enter_game_handler.h"
#include "app/login/login_flow.h"
#include "app/login/login_gates.h"
#include "app/login/login_views.h"
#include "app/login/server_status_handler.h"
#include "app/model/account_default_data.h"
#include "app/model/account_steps.h"
#include "app/model/entity_keys.h"
#include "app/model/trivia.h"
#include "app/naming/create_name_dialog.h"
#include "app/naming/create_name_facade.h"
#include "app/naming/modify_name_facade.h"
#include "app/platform/ads_adapter.h"
#include "app/platform/ads_facade.h"
#include "app/platform/ads_views.h"
#include "app/platform/sandbox_services.h"
#include "app/platform/sandbox_store.h"
#include "app/platform/sign_in_facade.h"
#include "app/platform/store_iap_handler.h"
#include "app/platform/store_iap_presenters.h"
#include "app/platform/store_iap_views.h"
#include "app/web/web_facade.h"
#include "app/web/web_handlers.h"
#include "app/web/web_page_facade.h"
#include "app/web/web_page_views.h"
#include "app/web/web_view.h"
#include "app/widgets/loading_page.h"
#include "app/widgets/modify_name_dialog.h"
#include "app/widgets/select_language_panel.h"
#include "framework/inject/kernel.h"
#include "framework/launch_options.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/account/ads.h"
#include "net/protocols/account/profile.h"
#include "net/protocols/rewards/gifts.h"
#include "net/unheard_writes.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

namespace {

template <class Services>
void BindServices(Kernel& kernel) {
  kernel.BindTo<ISignInService, Services>();
  kernel.BindTo<IStoreService, Services>();
  kernel.BindTo<IAdService, Services>();
}

}  // namespace

void PlatformServicesModule(Kernel& kernel) {
  if (!LaunchOptions::Current().Sandbox) return BindServices<UnavailableServices>(kernel);
  BindServices<SandboxServices>(kernel);
  BindToLazyViewFactory<SandboxSheetView, LobbySystemCanvasAttr>(kernel, "app/sandbox_sheet");
  // The sandbox stands for the device's store: a receipt issued unheard is a payment on its way, whose record waits as
  // a paid one does, and which the store hands over once it is sure, as a platform store hands over a pending payment
  // once it completes. No screen changes for it. Asking for the receipts changes nothing.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<IssueSandboxReceiptCommand>(UnheardReads(),
                                           [&kernel] { kernel.Get<SandboxServices>().HandOverOnceSure(); });
  // The device's store's receipt of one payment, which no read of the game's shows: a second payment of the same
  // goods, which the player chose after the question of the one that waits, is another receipt and goes.
  unheard.EntityUnread("receipt");
  unheard.WritesFrom<IssueSandboxReceiptCommand>([](const IssueSandboxReceiptPackage& request) {
    return UnheardKeys{"receipt/" + request.ProductID + "/" + std::to_string(request.Payment)};
  });
  unheard.NameUnseen<GetSandboxReceiptsCommand>("a read of the device's store's receipts, named as if it wrote");
}

void PlayerModifyNameModule(Kernel& kernel) {
  kernel.BindEach<PlayerModifyNameCostSetting, PlayerModifyNameFacade>();
  BindToLazyViewFactory<PlayerModifyNameDialogView, PlayerModifyNameCanvasAttr>(kernel, "app/modify_name");
  // A change of name may cost diamonds, and prices the next.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ModifyPlayerNameCommand>(UnheardReads::Of<GetPlayerCurrencyQueueCommand, GetPlayerNameQueueCommand>(),
                                        [&kernel] { kernel.Get<PlayerModifyNameFacade>().ShowAsRead(); });
  unheard.Writes<ModifyPlayerNameCommand>({"name", BalanceKey(CurrencyType::Diamond)});
}

void AdsModule(Kernel& kernel) {
  kernel.BindEach<AdsFacade, CompositeAdsPlayer, LevelPlayAdapter>();
  BindToTemplate<WaitForDownloadADView>(kernel, "app/wait_for_ad");

  kernel.Get<UnheardWrites>().NameUnseen<LogPlayerAdsErrorCommand>("a log of an advert that failed to play");
}

void ThirdPartyLoginToolModule(Kernel& kernel) {
  kernel.BindEach<FaceBookLoginTool, GoogleLoginTool, AppleIDLoginTool>();
}

void WebModule(Kernel& kernel) {
  kernel.BindEach<WebFacade, WebLinkTriggerHandler>();
  WebPageModule(kernel);
  BindToLazyViewFactory<WebView, DialogCanvasAttr>(kernel, "app/web_view");

  // A gift card exchanged pays its awards.
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Name<ExchangeGiftCardCommand>(UnheardReads::OfAwards());
  // What a code gives, no read tells apart from any other award: the same code waits for its time.
  unheard.EntityUnread("gift_card");
  unheard.WritesFrom<ExchangeGiftCardCommand>(
      [](const ExchangeGiftCardPackage& request) { return UnheardKeys{"gift_card/" + request.Code}; });
}

void WebPageModule(Kernel& kernel) {
  kernel.Bind<WebPageFacade>();
  BindToLazyViewFactory<WebPageDialogView, DialogCanvasAttr>(kernel, "app/web_page");
}

void InAppPurchaseModule(Kernel& kernel) {
  kernel.BindEach<StoreIAPHandler, StoreWaitForPurchasePresenter>();
  BindToLazyViewFactory<StoreWaitForPurchaseView, DialogCanvasAttr>(kernel, "app/wait_for_purchase");
  kernel.Get<AccountDefaultDataCreator>().Register(
      [&kernel] { kernel.Get<RecordPurchaseHistoryTxtModel>().WriteDefaultData(); });
}

void TriviaModule(Kernel& kernel) { kernel.BindEach<TriviaDefineTable, TriviaParser>(); }

void SpecialSignModule(Kernel& kernel) { kernel.Bind<SpecialSignTable>(); }

void LoadingPageModule(Kernel& kernel) {
  kernel.Bind<CheckLoginDataPagePresenter>();
  BindToTemplate<CheckLoginDataPageView>(kernel, "app/loading_page");
}

void LoginSceneModule(Kernel& kernel) {
  kernel
      .BindEach<LoginSceneFacade, SelectLanguageInGameStartFacade, ServiceAgreementFacade, ServerStatusUpdateHandler>();
  kernel.BindEach<CreateAccountHandler, ThirdPartyLoginFlowHandler, FCMTokenHandler, EnterGameHandler>();
  BindToTemplate<LoginPageView>(kernel, "app/login/login_page");
  BindToTemplate<LoginButtonPanelView>(kernel, "app/login/login_buttons");
  BindToTemplate<LocalLoginConfirmView>(kernel, "app/login/guest_confirm");
  BindToTemplate<UpdateApplicationVersionView>(kernel, "app/login/update_panel");
  BindToTemplate<ServiceAgreementDialogView>(kernel, "app/login/service_agreement");
  BindToTemplate<LoginProblemReportView>(kernel, "app/login/problem_report");
}

void PlayerCreateNameModule(Kernel& kernel) {
  kernel.Bind<PlayerCreateNameFacade>();
  BindToLazyViewFactory<PlayerCreateNameDialogView, DialogCanvasAttr>(kernel, "app/create_name");

  kernel.Get<UnheardWrites>().Name<CreatePlayerNameCommand>(UnheardReads::Of<GetPlayerNameQueueCommand>());
  kernel.Get<UnheardWrites>().Writes<CreatePlayerNameCommand>({"name"});
}

void SelectLanguageModule(Kernel& kernel) {
  kernel.Bind<PlayerGameSettingSelectLanguagePresenter>();
  BindToLazyViewFactory<PlayerGameSettingSelectLanguageView, DialogCanvasAttr>(kernel, "app/select_language");
}

}  // namespace zandrel
