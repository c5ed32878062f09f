/*
 * Binds the store's price, currency and chest models into the kernel, then connects two objects
 * that know nothing of the store to it through callbacks. StoreObserver gets its naming functions
 * from an activation hook, and AwardStoreHooks gets a function that turns an award into its store
 * object.
 */
#include "store/store_model_module.h"

#include "app/model/currencies.h"
#include "app/store_observer.h"
#include "framework/inject/kernel.h"
#include "rewards/model/award_store_hooks.h"
#include "rewards/model/chest_parser.h"
#include "store/model/chest_block_list.h"
#include "store/model/goods_names.h"
#include "store/model/store_goods.h"
#include "store/widgets/shop_item_builder.h"

namespace zandrel {

namespace {

// The observer sits below the features that price goods; what the goods are called is the store's to say.
void InstallGoodsNames(StoreObserver& store) {
  // Each lambda below captures this handle by value, so the names stay reachable after the
  // function returns.
  Inject<StoreGoodsNameFacade> names;
  store.RegisterGetStoreGoodsNameFunc(
      [names](StoreType storeType, int goodsId) { return names->GetStoreGoodsName(storeType, goodsId); });
  store.RegisterGetDailyStoreGoodsNameFunc([names](int slotIndex) { return names->GetDailyGoodsName(slotIndex); });
  store.RegisterGetChestSubNameFunc([names] { return names->GetChestSubName(); });
  // The observer passes one GoodsNameInfo, while the facade takes the award type and the item id
  // separately.
  store.RegisterGetGoodsNameFunc(
      [names](const GoodsNameInfo& info) { return names->GetGoodsName(info.CommonAwardType, info.ItemID); });
}

}  // namespace

void StoreModelModule(Kernel& kernel) {
  kernel.Bind<StoreObserver>().OnActivation<StoreObserver>(InstallGoodsNames);
  kernel.BindEach<VoucherParser, StoreGoodsNameFacade, LocalizationStoreGoodsNameTable, StoreParser,
                  ChestProbabilityBlockListTable>();
  kernel.BindEach<PlayerCurrencySettingTable, StackCreditSettingTable, StackDiamondSettingTable,
                  StackEvoCoinSettingTable>();
  kernel.BindEach<CurrencyInfoParser, CurrentDisplayVoucherLocalModel, CurrentDisplaySkinCoinLocalModel,
                  CurrentDisplayEvoCoinLocalModel>();
  kernel.BindEach<ChestTablesLoader, ChestDefineTable, ChestCreditAwardDefineTable, ChestHeroAwardDefineTable,
                  ChestArcaneAwardDefineTable, ChestBannerTable>();
  kernel.BindEach<ChestParser, ChestBannerDataParser, ChestIconSettingTable, IconSettingTable>();
  // The awards show goods on sale through their hub, which knows no store.
  kernel.Bind<CommonAwardStoreDataProcessor>();
  // The hook object is fetched while the module runs, but the processor only when an award is
  // shown. The lambda holds the kernel by reference, so the kernel must outlive the hook.
  kernel.Get<AwardStoreHooks>().GetAwardStoreObject = [&kernel](const StandardCommonAwardData& award) -> Object& {
    return kernel.Get<CommonAwardStoreDataProcessor>().GetStoreAwardObject(award);
  };
}

}  // namespace zandrel
