#include "store/store_module.h"

#include "framework/view/view_bindings.h"
#include "store/cash/purchase_by_cash_facade.h"
#include "store/cash/recover_purchased.h"
#include "store/chests/specific_hero_chest.h"
#include "store/evolve/evolve_store.h"
#include "store/evolve/evolve_store_unlock.h"
#include "store/model/evolve_store_parser.h"
#include "store/odds/chest_probability.h"
#include "store/page/store_facade.h"
#include "store/page/store_hint_facade.h"
#include "store/page/store_loading.h"
#include "store/page/store_messages.h"
#include "store/page/store_tags.h"
#include "store/page/store_views.h"
#include "store/sections/chest_sections.h"
#include "store/sections/currency_section.h"
#include "store/sections/daily_section.h"
#include "store/sections/emoticon_section.h"
#include "store/sections/season_pass_section.h"
#include "ui/dialogs/purchase_dialog.h"
#include "ui/dialogs/store_info.h"
#include "ui/lobby_canvases.h"

namespace zandrel {

void StoreModule(Kernel& kernel) {
  kernel.BindEach<StoreFacade, FirstTimeEnterStoreHandler, OpenStoreProtocolSender, StorePageStayHandler,
                  StoreMsgHandler>();
  BindToTemplate<StoreView>(kernel, "store/store_page");
  kernel.BindEach<StoreTagsPresenter, StoreTagsSetter, StoreHintFacade>();
  BindToTemplate<StoreTagsView>(kernel, "store/store_tags");

  kernel.BindEach<ShopCurrencyModel, ShopCurrencyBuildHandler, ShopCurrencyPurchaseHandler>();
  BindToTemplate<ShopRowView, ShopCreditView>(kernel, "store/shop_row");
  BindToTemplate<ShopRowView, ShopDiamondView>(kernel, "store/shop_row");
  BindToTemplate<ShopRowView, ShopEvoCoinView>(kernel, "store/shop_row");
  kernel.BindEach<ShopEmoticonBuildHandler, ShopEmoticonPurchaseHandler>();
  kernel.BindEach<ShopSeasonPassModel, ShopSeasonPassBuildHandler>();
  BindToTemplate<ShopSeasonPassView>(kernel, "store/season_pass_section");
  kernel
      .BindEach<ShopDailyBuildHandler, ShopDailyPurchaseHandler, ShopDailyRefreshHandler, ShopDailyUpdateTimeHandler>();
  BindToTemplate<ShopDailySpecialView>(kernel, "store/daily_specials");
  BindToTemplate<ShopRowView, ShopEmoticonView>(kernel, "store/shop_row");
  kernel.BindEach<ShopChestCards, ShopChestBuildHandler, ShopChestPurchaseHandler, ShopSpecialChestBuildHandler,
                  ShopHeroPoolChestPurchaseHandler>();
  BindToTemplate<ShopRowView, ShopChestView>(kernel, "store/shop_row");
  BindToTemplate<ShopRowView, ShopHeroPoolChestView>(kernel, "store/shop_row");

  kernel.BindEach<PurchaseByCashFacade, RecoverPurchasedFacade, RecordPurchasedDialogPresenter,
                  RecordPurchasedDialogModel>();
  kernel.BindEach<EvolveStoreParser, EvolveStoreUnlockPresenter, EvolveStoreHandler, EvolveStorePresenter,
                  EvolveStoreBuilder, EvolveStoreManualRefreshHandler, DoubleCheckForSellPresenter,
                  EvolveStoreButtonHandler>();
  BindToTemplate<EvolveStoreButtonView>(kernel, "store/evolve_store_button");

  kernel.BindEach<PurchaseDialogPresenter, StoreInfoPresenter, StoreInfoHandler>();
  BindToTemplate<StoreInfoView>(kernel, "store/store_info");

  kernel.Bind<SpecificHeroChestFacade>();
  kernel.Bind<SpecificHeroChestInfoDialogPresenter>();
  BindToLazyViewFactory<SpecificHeroChestInfoDialogView, ChestDialogCanvasAttr>(kernel, "store/specific_hero_chest");

  kernel.BindEach<ChestProbabilityModel, ChestProbabilityFacade>();
  kernel.BindConstant(ChestProbabilitySetting{});
  BindToTemplate<ShopChestProbabilityButtonView>(kernel, "store/odds/button");

  // In this order on the store's dialog canvas.
  BindToLazyViewFactory<EvolveStoreView, StoreDialogCanvasAttr>(kernel, "store/evolve_store");
  BindToLazyViewFactory<DoubleCheckForSellView, StoreDialogCanvasAttr>(kernel, "store/evolve_double_check");
  BindToLazyViewFactory<EvolveStoreUnlockView, StoreDialogCanvasAttr>(kernel, "store/evolve_store_unlock");
  BindToLazyViewFactory<ChestProbabilityListView, StoreDialogCanvasAttr>(kernel, "store/odds/list");
  BindToLazyViewFactory<ChestProbabilityDetailView, StoreDialogCanvasAttr>(kernel, "store/odds/detail");
  BindToLazyViewFactory<RecordPurchasedDialogView, StoreDialogCanvasAttr>(kernel, "store/record_purchased");
  BindToLazyViewFactory<PurchaseDialogView, StoreDialogCanvasAttr>(kernel, "store/purchase_dialog");
}

}  // namespace zandrel
