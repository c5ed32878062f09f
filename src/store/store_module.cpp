#include "store/store_module.h"

#include "engine/base/cause.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/store/cash.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"
#include "net/unheard_writes.h"
#include "offers/model/gift_packs.h"
#include "offers/model/milestones.h"
#include "offers/model/monthly_cards.h"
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

namespace {

// A purchase pays a price and gives goods, of any award's kind. The purchase dialog that sent a write whose answer went
// unheard closes once what the server holds is read again, since its offer stood on the state of before. One opened
// again while the purchase is unsure can buy nothing, its Buy held back: it closes once the game is sure of what the
// server holds, as a dialog does whose purchase was answered, and the page shows the goods as they stand.
void NameUnheardWrites(Kernel& kernel) {
  kernel.Get<UnheardWrites>().RegisterOnUnheard([&kernel](std::uint64_t cause) {
    PurchaseDialogPresenter& dialog = kernel.Get<PurchaseDialogPresenter>();
    if (cause == Cause::kNone || cause != dialog.LastPurchaseCause()) return;
    UnheardWrites& unheard = kernel.Get<UnheardWrites>();
    if (dialog.IsPanelActive())
      unheard.WhenReadFrom(cause, [&kernel, showing = dialog.Showing()] {
        kernel.Get<PurchaseDialogPresenter>().CloseShowing(showing);
      });
    unheard.WhenSureFrom(cause, [&kernel] { kernel.Get<PurchaseDialogPresenter>().Hide(); });
  });
  // The offers that the page shows.
  kernel.Get<UnheardWrites>().ShowAfterRead(
      UnheardReads::Of<GetDailyGiftPackInfoQueueCommand, GetRecommendPackInfoQueueCommand,
                       GetEventGiftPackPurchaseInfoQueueCommand, GetMilestoneStoreStateQueueCommand,
                       GetMonthlyCardStatesQueueCommand>(),
      [&kernel] { kernel.Get<StoreFacade>().ShowAsRead(); });
  kernel.Get<UnheardWrites>()
      .Name<PurchasePersistentGoodsCommand, PurchaseChestGoodsCommand, PurchaseHeroPoolChestGoodsCommand,
            PurchaseDailyStoreGoodsCommand, RefreshDailyStoreCommand, PurchaseEmoticonGoodsCommand>(
          UnheardReads::OfAwards(), [&kernel] { kernel.Get<StoreFacade>().ShowAsRead(); });
}

}  // namespace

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

  kernel.BindEach<PurchaseDialogPresenter, StoreInfoPresenter, StoreInfoHandler>();
  BindToTemplate<StoreInfoView>(kernel, "store/store_info");
  // Over the evolution store's, the odds' and the restore's views on the store's dialog canvas.
  BindToLazyViewFactory<PurchaseDialogView, StoreDialogCanvasAttr>(kernel, "store/purchase_dialog");
  NameUnheardWrites(kernel);
}

}  // namespace zandrel
