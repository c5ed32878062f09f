// How the store page gets its data: all of it at the first visit, while touches wait, and again at a day change,
// which the page announces only once no purchase of the page is open or playing its rewards.
#pragma once

#include <vector>

#include "net/resumable_chain.h"
#include "offers/model/gift_packs.h"
#include "rewards/model/season_pass.h"
#include "store/model/evolve_store_model.h"
#include "store/model/store_goods_steps.h"
#include "store/page/store_refresh_observer.h"
#include "ui/dialogs/store_page_state.h"

namespace zandrel {

class DialogObserver;
class EvolveStoreFacade;
class GetEmoticonStoreQueueCommand;
class GetSpecificHeroChestStoreQueueCommand;
class PlayerBehaviourBlock;
class PurchaseDialogPresenter;
class ScrollingScreenPresenter;
class StoreMsgHandler;
class StoreView;

// Every read that the page's sections need. A read that fails is sent again when the player confirms the connection
// panel.
class OpenStoreProtocolSender {
 public:
  // Runs the chain, then every action registered since the last run ended, in their order: a run that gives way to
  // a new one, as when the first visit and the restore both ask, leaves its callers to the new run's end.
  void SendProtocols();
  void RegisterOnAllProtocolReceived(Callback<> action) { onAllProtocolReceived_.push_back(std::move(action)); }
  // The next chain also reads the season pass.
  void SetNewDay() { isNewDay_ = true; }

 private:
  ResumableChain chain_;
  Inject<GetChestStoreQueueCommand> getChestStore_;
  Inject<GetSpecificHeroChestStoreQueueCommand> getSpecificHeroChestStore_;
  Inject<GetDailyStoreInfoQueueCommand> getDailyStoreInfo_;
  Inject<GetEmoticonStoreQueueCommand> getEmoticonStore_;
  Inject<GetEvolveStoreDefineQueueCommand> getEvolveStoreDefine_;
  Inject<GetEvolveStoreStateQueueCommand> getEvolveStoreState_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfo_;
  Inject<GetDailyGiftPackInfoQueueCommand> getDailyGiftPackInfo_;
  Inject<GetEventGiftPackDefineQueueCommand> getEventGiftPackDefine_;
  Inject<GetEventGiftPackPurchaseInfoQueueCommand> getEventGiftPackPurchaseInfo_;
  Inject<GetRecommendPackInfoQueueCommand> getRecommendPackInfo_;
  std::vector<Callback<>> onAllProtocolReceived_;
  bool isNewDay_ = false;
};

class FirstTimeEnterStoreHandler {
 public:
  void SetUp();
  bool CheckHasEverEnterStore() const { return alreadyEnterStore_; }

 private:
  void OnEnterStore_();
  void OnAllReceived_();

  Inject<ScrollingScreenPresenter> pages_;
  Inject<PlayerBehaviourBlock> touchBlock_;
  Inject<OpenStoreProtocolSender> sender_;
  Inject<StoreRefreshObserver> refresh_;
  Inject<StoreView> view_;
  Inject<StoreMsgHandler> messages_;
  Inject<EvolveStoreFacade> evolveStore_;
  bool alreadyEnterStore_ = false;
};

class StorePageStayHandler {
 public:
  void SetUp();
  void SetNewDay();
  // Shows a notice that waits, once nothing holds it back.
  void OnUpdate();

 private:
  void Reload_();
  void ShowExpired_();

  Inject<ScrollingScreenPresenter> pages_;
  Inject<PurchaseDialogPresenter> purchaseDialog_;
  Inject<StorePageStayLocalModel> performing_;
  Inject<DialogObserver> dialogs_;
  Inject<StoreRefreshObserver> refresh_;
  Inject<GetEmoticonStoreQueueCommand> getEmoticonStore_;
  Inject<GetDailyStoreInfoQueueCommand> getDailyStoreInfo_;
  Inject<GetSpecificHeroChestStoreQueueCommand> getSpecificHeroChestStore_;
  Inject<GetSeasonPassInfoQueueCommand> getSeasonPassInfo_;
  Inject<GetDailyGiftPackInfoQueueCommand> getDailyGiftPackInfo_;
  Inject<GetEventGiftPackPurchaseInfoQueueCommand> getEventGiftPackPurchaseInfo_;
  ResumableChain chain_;
  bool isNewDay_ = false;
  bool checkPurchaseDialogClosedFlag_ = false;
};

}  // namespace zandrel
