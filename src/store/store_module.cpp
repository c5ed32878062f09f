#include "store/store_module.h"

#include <algorithm>

#include "app/model/currency_awards.h"
#include "app/model/entity_keys.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "engine/base/cause.h"
#include "framework/records/json.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "framework/view/view_bindings.h"
#include "net/protocols/store/cash.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"
#include "net/unheard_writes.h"
#include "offers/model/gift_packs.h"
#include "offers/model/milestones.h"
#include "offers/model/monthly_cards.h"
#include "store/model/store_goods.h"
#include "store/model/store_goods_steps.h"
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

// Adds the balance of the currency that the goods of `id` cost, as `defines` price them, to `keys`: diamonds for goods
// that the page no longer shows, none for goods that cost no balance.
template <class Define>
UnheardKeys WithBalanceOfPrice(UnheardKeys keys, const std::vector<Define>& defines, int Define::*idOf, int id,
                               int Define::*paymentOf) {
  const auto define = std::ranges::find(defines, id, idOf);
  const auto payment =
      define == defines.end() ? CurrencyType::Diamond : static_cast<CurrencyType>((*define).*paymentOf);
  if (IsBalance(payment)) keys.push_back(BalanceKey(payment));
  return keys;
}

// What each purchase writes: the balance that it spends, and the slot that it sells out; a goods bought with money, its
// receipt, which no read shows, and the balance that it gives.
void NameStoreEntities(Kernel& kernel) {
  UnheardWrites& unheard = kernel.Get<UnheardWrites>();
  unheard.Entity(
      "daily_store",
      [&kernel](std::string_view id) {
        const GetDailyStoreInfoResultPackage& store = kernel.Get<GetDailyStoreInfoProtocolModel>().GetPackage();
        if (id.empty())
          return Format("{0}/{1}/{2}", store.RefreshTimes, store.RefreshDate, ToJson(store.DailyStoreInfos));
        const int slot = TryParseInt(id).value_or(-1);
        return slot < 0 || slot >= std::ssize(store.DailyStoreInfos)
                   ? std::string()
                   : ToJson(store.DailyStoreInfos[static_cast<std::size_t>(slot)]);
      },
      UnheardReads::Of<GetDailyStoreInfoQueueCommand>());
  unheard.EntityUnread("cash_goods");
  unheard.WritesFrom<PurchasePersistentGoodsCommand>([](const PurchasePersistentGoodsPackage& request) {
    // The packs always on sale are of diamonds, whose balance a spend of them stands on too.
    UnheardKeys keys{"cash_goods/" + std::to_string(request.GoodsID), BalanceKey(CurrencyType::Diamond)};
    if (request.Payload == kVoucherPayload) keys.push_back(BalanceKey(CurrencyType::Voucher));
    return keys;
  });
  unheard.WritesFrom<PurchaseChestGoodsCommand>([&kernel](const PurchaseChestGoodsPackage& request) {
    return WithBalanceOfPrice({}, kernel.Get<GetChestStoreProtocolModel>().GetChestDefines(),
                              &ChestStoreDefine::GoodsID, request.GoodsID, &ChestStoreDefine::PaymentType);
  });
  unheard.WritesFrom<PurchaseHeroPoolChestGoodsCommand>([&kernel](const PurchaseHeroPoolChestGoodsPackage& request) {
    return WithBalanceOfPrice({}, kernel.Get<GetHeroPoolChestStoreProtocolModel>().GetPackage().Defines,
                              &HeroPoolChestStoreDefine::ChestID, request.ChestID,
                              &HeroPoolChestStoreDefine::PaymentType);
  });
  unheard.WritesFrom<PurchaseDailyStoreGoodsCommand>([&kernel](const PurchaseDailyStoreGoodsPackage& request) {
    const std::vector<DailyStoreInfo>& slots =
        kernel.Get<GetDailyStoreInfoProtocolModel>().GetPackage().DailyStoreInfos;
    const int goodsId = request.PurchaseSlot >= 0 && request.PurchaseSlot < std::ssize(slots)
                            ? slots[static_cast<std::size_t>(request.PurchaseSlot)].SlotGoods
                            : 0;
    const std::vector<DailyStoreDefine>& defines = kernel.Get<GetDailyStoreDefineProtocolModel>().GetPackage().Defines;
    UnheardKeys keys{"daily_store/" + std::to_string(request.PurchaseSlot)};
    // The currency that it gives shows in the bar, which every re-read reads, where the slot is read with the store.
    const auto define = std::ranges::find(defines, goodsId, &DailyStoreDefine::GoodsID);
    if (define != defines.end() &&
        CurrencyRewardTypeChecker::IsCurrencyReward(static_cast<CommonAwardType>(define->StoreGoodsType))) {
      keys.push_back(BalanceKey(
          CurrencyTypeConverter::ConvertToCurrencyType(static_cast<CommonAwardType>(define->StoreGoodsType))));
    }
    return WithBalanceOfPrice(std::move(keys), defines, &DailyStoreDefine::GoodsID, goodsId,
                              &DailyStoreDefine::Payment);
  });
  unheard.WritesFrom<RefreshDailyStoreCommand>([](const RefreshDailyStorePackage& request) {
    UnheardKeys keys{"daily_store"};
    if (request.SpendDiamond) keys.push_back(BalanceKey(CurrencyType::Diamond));
    return keys;
  });
  unheard.WritesFrom<PurchaseEmoticonGoodsCommand>([&kernel](const PurchaseEmoticonGoodsPackage& request) {
    const std::vector<int>& slots = kernel.Get<GetEmoticonStoreProtocolModel>().GetPackage().StoreGoods;
    const int goodsId = request.GoodsSlot >= 0 && request.GoodsSlot < std::ssize(slots)
                            ? slots[static_cast<std::size_t>(request.GoodsSlot)]
                            : 0;
    return WithBalanceOfPrice({"emoticons"}, kernel.Get<GetEmoticonStoreDefineProtocolModel>().GetPackage().Defines,
                              &EmoticonStoreDefine::GoodsID, goodsId, &EmoticonStoreDefine::PaymentType);
  });
}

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
  NameStoreEntities(kernel);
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
