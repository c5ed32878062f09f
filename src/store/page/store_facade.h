// The store page, the first of the lobby's pages: one scroll of sections, loaded on the first visit, refreshed at the
// day change, and wired to the purchase handler of each section.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"
#include "store/page/store_refresh_observer.h"
#include "ui/dialogs/store_page_state.h"

namespace zandrel {

class EvolveStoreFacade;
class FirstTimeEnterStoreHandler;
class OpenStoreProtocolSender;
class PurchaseByCashFacade;
class ShopChestBuildHandler;
class ShopChestPurchaseHandler;
class ShopCurrencyBuildHandler;
class ShopCurrencyPurchaseHandler;
class ShopDailyBuildHandler;
class ShopDailySpecialView;
class ShopDailyPurchaseHandler;
class ShopDailyRefreshHandler;
class ShopDailyUpdateTimeHandler;
class ShopEmoticonBuildHandler;
class ShopEmoticonPurchaseHandler;
class ShopHeroPoolChestPurchaseHandler;
class ShopSeasonPassBuildHandler;
class ShopSeasonPassView;
class ShopSpecialChestBuildHandler;
class StoreInfoHandler;
class StorePageStayHandler;
class ChestProbabilityFacade;
class PerformanceEmoticonPurchaseHandler;
class PlayerBehaviourBlock;
class ScrollingScreenPresenter;
class StoreView;

class StoreFacade {
 public:
  void SetUp();
  // The sections of the Normal tab.
  void OpenStore();
  void CloseStore();
  void RefreshSeasonPass();
  void RefreshEvolveStore();
  void ResetAllShopPosition();
  void ScrollStoreToTop();
  void SetNewDay();
  bool CheckHasEverEnterStore() const;
  // At the end of every reward performance.
  void PerformanceRewardEnd();
  // Reads again all that the page shows, then runs `onAllRead` in place of whatever waited for the reads before.
  void ReadAll(Callback<> onAllRead);
  // After a write whose answer went unheard: a store visited already reads all again and shows what the server holds,
  // at once while it is in sight, else as the player next comes to it, touches held meanwhile, as on the first visit,
  // since its offers may stand on the state of before; one not yet visited reads all as it is first opened.
  void ShowAsRead();
  void OnUpdate(float deltaTime);

  void RegisterOnCurrencyUpdated(Callback<> action);
  void RegisterPlayChestAwardsEvent(Callback<const std::vector<PurchasePackDefine>&> action);
  void RegisterOnNeedRebuildBagEvent(Callback<> action) { onNeedRebuildBag_ = std::move(action); }
  void RegisterOnClickPurchaseSeasonPassEvent(Callback<> action);
  void RegisterOnClickSpecificHeroChest(Callback<int> action);
  void RegisterOnOpenHeroDetail(Callback<int> action);
  void RegisterOnPruchasedCurrencyEvent(Callback<> action);

 private:
  void WireSections_();
  void ReadIfDue_();

  Inject<StoreView> view_;
  Inject<FirstTimeEnterStoreHandler> firstVisit_;
  Inject<OpenStoreProtocolSender> sender_;
  Inject<StorePageStayHandler> stay_;
  Inject<StorePageStayLocalModel> performing_;
  Inject<StoreInfoHandler> info_;
  Inject<ShopCurrencyBuildHandler> currencies_;
  Inject<ShopCurrencyPurchaseHandler> currencyPurchase_;
  Inject<ShopEmoticonBuildHandler> emoticons_;
  Inject<ShopEmoticonPurchaseHandler> emoticonPurchase_;
  Inject<ShopChestBuildHandler> chests_;
  Inject<ShopChestPurchaseHandler> chestPurchase_;
  Inject<ShopSpecialChestBuildHandler> specialChests_;
  Inject<ShopHeroPoolChestPurchaseHandler> heroPoolChestPurchase_;
  Inject<ShopDailyBuildHandler> daily_;
  Inject<ShopDailyPurchaseHandler> dailyPurchase_;
  Inject<ShopDailyRefreshHandler> dailyRefresh_;
  Inject<ShopDailyUpdateTimeHandler> dailyTimer_;
  Inject<ShopDailySpecialView> dailyView_;
  Inject<EvolveStoreFacade> evolveStore_;
  Inject<ShopSeasonPassBuildHandler> seasonPass_;
  Inject<ShopSeasonPassView> seasonPassView_;
  Inject<ChestProbabilityFacade> odds_;
  Inject<StoreRefreshObserver> refresh_;
  Inject<ScrollingScreenPresenter> pages_;
  Inject<PlayerBehaviourBlock> touchBlock_;
  Callback<> onNeedRebuildBag_;
  bool isReadDue_ = false;
};

}  // namespace zandrel
