// Each request of the rotating-stock stores goes to the steps of its kind, and the refresh before a store opens.
#pragma once

#include <map>
#include <string_view>

#include "app/model/downloaded_sprites.h"
#include "framework/inject/inject.h"
#include "store/model/cooling_store.h"
#include "store/model/cooling_store_calls.h"
#include "store/model/cooling_store_steps.h"

namespace zandrel {

// Routes each request to the steps of its kind. A kind without steps is logged and does nothing.
class CoolingStoreProtocolSender {
 public:
  CoolingStoreProtocolSender();

  // `action` after a successful answer; the failure callback after a refused one.
  void SendGetCoolingStoreState(CoolingStoreType type, Callback<> action);
  void SendGetCoolingStoreDefine(CoolingStoreType type, Callback<> action);
  // `action` once the banner is at hand, or at once for a kind without one. A banner that can't be downloaded goes
  // on without it.
  void SendGetBannerIcon(CoolingStoreType type, Callback<> action);
  void SendPurchaseProtocol(CoolingStoreType type, int slotIndex,
                            ICoolingStorePurchaseItemQueueCommand::OnPurchased action, Callback<> onLost);
  // The state again, whatever its result.
  void RefreshStoreState(CoolingStoreType type, Callback<> action);
  // The stock again if the state has moved on to another period, whatever its result.
  void RefreshStoreDefine(CoolingStoreType type, Callback<> action);
  void RegisterOnReceiveFailed(Callback<> action) { onReceiveFailedEvent_ = std::move(action); }

 private:
  const CoolingStoreQueueCommands* Find_(CoolingStoreType type, std::string_view operation) const;

  Inject<CoolingStoreDefineProtocolModel> defines_;
  Inject<CoolingStoreStateProtocolModel> states_;
  Inject<GetSpriteQueueCommand> getSprite_;
  Inject<GetGuildStoreStateQueueCommand> getGuildState_;
  Inject<GetGuildStoreDefineQueueCommand> getGuildDefine_;
  Inject<PurchaseGuildStoreItemQueueCommand> purchaseGuild_;
  Inject<GetContestBattleStoreStateQueueCommand> getContestState_;
  Inject<GetContestBattleStoreDefineQueueCommand> getContestDefine_;
  Inject<PurchaseContestBattleStoreItemQueueCommand> purchaseContest_;
  Inject<GetEventStoreStateQueueCommand> getEventState_;
  Inject<GetEventStoreDefineQueueCommand> getEventDefine_;
  Inject<PurchaseEventStoreItemQueueCommand> purchaseEvent_;
  Inject<GetCountryEventStoreStateQueueCommand> getCountryState_;
  Inject<GetCountryEventStoreDefineQueueCommand> getCountryDefine_;
  Inject<PurchaseCountryEventStoreItemQueueCommand> purchaseCountry_;
  std::map<CoolingStoreType, CoolingStoreQueueCommands> queueCommands_;
  Callback<> onReceiveFailedEvent_;
};

// Before the store opens: its state, then its stock, then its banner.
class CoolingStoreRefreshHandler {
 public:
  void StartFlow(CoolingStoreType type);
  void RegisterOnRefreshFlowEnd(Callback<> action) { onRefreshFlowEnd_ = std::move(action); }
  void RegisterOnReceiveFailed(Callback<> action) { sender_->RegisterOnReceiveFailed(std::move(action)); }

 private:
  Inject<CoolingStoreProtocolSender> sender_;
  Callback<> onRefreshFlowEnd_;
};

}  // namespace zandrel
