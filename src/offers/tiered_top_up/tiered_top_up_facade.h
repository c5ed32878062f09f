// The tiered top-up panel: the event's banner, the time left and its ladder of packs, of which only the current tier
// can be bought, on the real-money road for dollars and at once otherwise. It closes when the event ends.
#pragma once

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "framework/time/event_invoker.h"
#include "offers/model/tiered_top_up.h"

namespace zandrel {

class ClaimRewardPerformanceObserver;
class DialogObserver;
class GameDateTimeRegulator;
class GetAllGiftPackDefineProtocolModel;
class GetSpriteProtocolModel;
class GetSpriteQueueCommand;
class GiftPackBackgroundSettingTable;
class GiftPackContentBuilder;
class HeroCardDetailObserver;
class LocalizationTextDefineModel;
class PurchaseByCashObserver;
class PurchaseDialogFacade;
class StoreObserver;
class TieredTopUpEventView;
struct TieredTopUpGiftPackViewData;
class TimeUnitParser;
class VoucherParser;

class TieredTopUpEventFacade {
 public:
  static constexpr float kTickSeconds = 1;

  // Built where its screens' classes are known.
  TieredTopUpEventFacade();

  // Unknown events, and those the server refuses, say so.
  void OpenPanel(int eventId);
  void ClosePanel();
  // After a purchase whose answer went unheard: an open panel reads its event's state again and shows its tiers so.
  void ShowAsRead();
  void OnUpdate(float deltaTime) { eventInvoker_.OnUpdate(deltaTime); }
  // After each purchase.
  void RegisterOnNeedRefreshLobbyEventButton(Callback<> action) { onNeedRefreshLobbyEventButton_ = std::move(action); }

 private:
  void OnStateAnswer_(int eventId, int result);
  void RefreshPanel_();
  void Tick_();
  TieredTopUpGiftPackViewData BuildViewData_(int tierIndex, const TopUpEventTier& tier) const;
  void Purchase_(int tierIndex);
  void OnAnswer_(const PurchaseTieredTopUpGiftPackResultPackage& answer);

  Inject<TieredTopUpEventView> view_;
  Inject<RecordTieredTopUpEventDefineTxtModel> defines_;
  Inject<GetPlayerTieredTopUpStateQueueCommand> getState_;
  Inject<GetPlayerTieredTopUpStateProtocolModel> state_;
  Inject<TieredTopUpGiftPackClaimForFreeParser> tiers_;
  Inject<PurchaseTieredTopUpGiftPackCommand> purchase_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetSpriteProtocolModel> sprites_;
  Inject<GetAllGiftPackDefineProtocolModel> texts_;
  Inject<GiftPackBackgroundSettingTable> backgrounds_;
  Inject<GiftPackContentBuilder> contents_;
  Inject<StoreObserver> store_;
  Inject<VoucherParser> vouchers_;
  Inject<PurchaseDialogFacade> dialog_;
  Inject<HeroCardDetailObserver> heroDetail_;
  Inject<PurchaseByCashObserver> cash_;
  Inject<ClaimRewardPerformanceObserver> performance_;
  Inject<DialogObserver> dialogs_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> units_;
  Inject<LocalizationTextDefineModel> localization_;
  EventInvoker eventInvoker_;
  TieredTopUpEventDefine define_;
  Callback<> onNeedRefreshLobbyEventButton_;
};

}  // namespace zandrel
