// The emoticons on sale. One the player owns already shows as sold out; a row without goods is hidden.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "chat/model/emoticons.h"
#include "framework/inject/inject.h"
#include "net/protocols/store/emoticon_store.h"
#include "offers/widgets/gift_pack_content_builder.h"
#include "store/model/store_goods.h"
#include "store/sections/shop_row.h"

namespace zandrel {

class CommonAwardObserver;
class DialogObserver;
class LocalizationTextDefineModel;
class PurchaseDialogPresenter;
class StoreObserver;
class StoreParser;

class ShopEmoticonBuildHandler {
 public:
  void RegisterOnPurchaseEmoticonEvent(Callback<int> action) { onPurchase_ = std::move(action); }
  void BuildEmoticonContent();
  void Hide() { view_->Hide(); }

 private:
  Inject<GetEmoticonStoreProtocolModel> store_;
  Inject<GetEmoticonInfoProtocolModel> owned_;
  Inject<StoreParser> goods_;
  Inject<StoreObserver> prices_;
  Inject<CommonAwardObserver> awards_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ShopRowView, ShopEmoticonView> view_;
  Callback<int> onPurchase_;
};

class ShopEmoticonPurchaseHandler {
 public:
  void PurchaseGoods(int slotIndex);
  // Once the rewards have played: the row and the bag again.
  void RegisterRebuildEmoticonShopEvent(Callback<> action) { onRebuild_ = std::move(action); }

 private:
  void Purchase_(int slotIndex);

  Inject<StoreParser> goods_;
  Inject<StoreObserver> store_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<PurchaseDialogPresenter> dialog_;
  Inject<DialogObserver> dialogs_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<PurchaseEmoticonGoodsCommand> purchase_;
  Callback<> onRebuild_;
};

}  // namespace zandrel
