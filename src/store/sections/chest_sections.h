// The chests on sale: the arena's chests, which unlock with the arena rank, and the chests of a hero country, with
// the chests of chosen heroes before them. A tap opens the chest's dialog, whose button buys it for diamonds.
#pragma once

#include <vector>

#include "app/model/arena_standing.h"
#include "framework/inject/inject.h"
#include "net/protocols/store/chest_store.h"
#include "store/model/store_goods.h"
#include "store/sections/shop_row.h"

namespace zandrel {

class ChestFacade;
class ChestParser;
class CommonAwardObserver;
class DialogObserver;
class GameDateTimeRegulator;
class LocalizationTextDefineModel;
class StoreObserver;
class StoreParser;

// The cards of a row of chests: locked below their arena rank.
class ShopChestCards {
 public:
  ShopCardData Lock(int requestArenaRank) const;
  ShopCardData Item(const std::string& name, int chestType, CurrencyType payment, float price,
                    Callback<> onClick) const;
  bool IsLocked(int requestArenaRank) const { return arena_->GetRank() < requestArenaRank; }
  // A chest priced in a currency that nothing is sold for is left out of its row, with a warning.
  bool IsSold(int goodsId, CurrencyType payment) const;

 private:
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<CommonAwardObserver> awards_;
  Inject<StoreObserver> store_;
};

// Buys a chest for its price and hands the rewards on; a refusal says "PurchaseFailed".
class ShopChestPurchase {
 public:
  void RegisterPlayChestAwardsEvent(Callback<const std::vector<PurchasePackDefine>&> action) {
    onPlayAwards_ = std::move(action);
  }

 protected:
  // False, with the player told, when the price is beyond the balance.
  bool CanPay_(int paymentType, float price) const;
  void OnAnswer_(int result, const std::vector<PurchasePackDefine>& awards) const;

  Inject<StoreParser> goods_;

 private:
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Callback<const std::vector<PurchasePackDefine>&> onPlayAwards_;
};

class ShopChestPurchaseHandler : public ShopChestPurchase {
 public:
  void PurchaseGoods(int goodsId);

 private:
  Inject<PurchaseChestGoodsCommand> purchase_;
};

class ShopChestBuildHandler {
 public:
  void BuildChestContent();
  void Hide() { view_->Hide(); }

 private:
  Inject<GetChestStoreProtocolModel> chests_;
  Inject<ShopChestCards> cards_;
  Inject<ChestParser> chestTable_;
  Inject<ChestFacade> chestInfo_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Inject<ShopChestPurchaseHandler> purchase_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ShopRowView, ShopChestView> view_;
};

class ShopHeroPoolChestPurchaseHandler : public ShopChestPurchase {
 public:
  void Purchase(int chestId);

 private:
  Inject<PurchaseHeroPoolChestGoodsCommand> purchase_;
};

class ShopSpecialChestBuildHandler {
 public:
  void BuildChestContent();
  void Hide() { view_->Hide(); }
  // With the chest's place in the list of chosen-hero chests.
  void RegisterOnClickSpecificHeroChest(Callback<int> action) { onClickSpecificHeroChest_ = std::move(action); }

 private:
  Inject<GetHeroPoolChestStoreProtocolModel> heroPoolChests_;
  Inject<GetSpecificHeroChestStoreProtocolModel> specificChests_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<ShopChestCards> cards_;
  Inject<ChestFacade> chestInfo_;
  Inject<StoreObserver> store_;
  Inject<DialogObserver> dialogs_;
  Inject<ShopHeroPoolChestPurchaseHandler> purchase_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ShopRowView, ShopHeroPoolChestView> view_;
  Callback<int> onClickSpecificHeroChest_;
};

}  // namespace zandrel
