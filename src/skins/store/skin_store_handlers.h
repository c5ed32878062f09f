// The purchase of a goods of the Skin tab.
#pragma once

#include "app/claim_reward_performance_observer.h"
#include "app/model/currencies.h"
#include "app/platform/purchase_by_cash_observer.h"
#include "heroes/model/hero_skins.h"
#include "net/protocols/store/skin_store.h"
#include "skins/model/skin_steps.h"

namespace zandrel {

class DialogObserver;
class LocalizationTextDefineModel;
class RemainSkinCoinPresenter;
class SkinStoreParser;
class StoreObserver;
class VoucherParser;

// Buys a goods: vouchers or the platform's store for a price in dollars, the currency itself for any other. Once the
// skin has played as a reward, the owned skins are read again and `onPurchased` runs; `onBought` runs as the answer
// arrives, before the reward. A payment that the server refused to deliver, kept for the restore, or an answer lost,
// runs both, the owned skins read again between them.
class SkinPurchaseHandler {
 public:
  void Purchase(const SkinStoreDefine& define, Callback<> onBought, Callback<> onPurchased);

 private:
  void OnAnswer_(const SkinStoreDefine& define, const PurchaseSkinResultPackage& answer);
  void OnLost_(const SkinStoreDefine& define);
  void RecordBagTip_(const SkinStoreDefine& define);
  // The owned skins and the purses again; `onRead` runs once they are in.
  void Refresh_(Callback<> onRead);

  Inject<PurchaseSkinCommand> purchase_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<VoucherParser> vouchers_;
  Inject<StoreObserver> store_;
  Inject<SkinStoreParser> parser_;
  Inject<DialogObserver> dialogs_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<GetBattleSkinInfoQueueCommand> getBattleSkins_;
  Inject<GetPlayerHeroSkinQueueCommand> getHeroSkins_;
  Inject<UpdateCurrencyDisplayQueueCommand> updateCurrency_;
  Inject<PokerSkinTipsTxtModel> pokerTips_;
  Inject<SkillBoardSkinTipsTxtModel> boardTips_;
  Inject<RemainSkinCoinPresenter> remainCoins_;
  Inject<LocalizationTextDefineModel> texts_;
  QueuedCommandSequenceTrigger chain_;
  Callback<> onBought_;
  Callback<> onPurchased_;
};

}  // namespace zandrel
