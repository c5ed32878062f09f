#include "store/store_model_module.h"

#include "framework/inject/kernel.h"
#include "store/model/chest_block_list.h"
#include "store/model/chest_parser.h"
#include "store/model/currencies.h"
#include "store/model/goods_names.h"
#include "store/model/store_goods.h"
#include "store/store_observer.h"

namespace zandrel {

void StoreModelModule(Kernel& kernel) {
  kernel.BindEach<StoreObserver, VoucherParser, StoreGoodsNameFacade, LocalizationStoreGoodsNameTable, StoreParser,
                  ChestProbabilityBlockListTable>();
  kernel.BindEach<PlayerCurrencySettingTable, StackCreditSettingTable, StackDiamondSettingTable,
                  StackEvoCoinSettingTable>();
  kernel.BindEach<CurrencyInfoParser, CurrentDisplayVoucherLocalModel, CurrentDisplaySkinCoinLocalModel,
                  CurrentDisplayEvoCoinLocalModel>();
  kernel.BindEach<ChestTablesLoader, ChestDefineTable, ChestCreditAwardDefineTable, ChestHeroAwardDefineTable,
                  ChestArcaneAwardDefineTable, ChestBannerTable>();
  kernel.BindEach<ChestParser, ChestBannerDataParser, ChestIconSettingTable, IconSettingTable>();
}

}  // namespace zandrel
