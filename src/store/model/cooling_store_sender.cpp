/*
 * Picks the commands that belong to a kind of store, registers the caller's callbacks on them and
 * sends them. The answers land in the state and stock models, and the `SendGet` calls for state
 * and stock read the result there to choose between the caller's action and the shared failure
 * event. `CoolingStoreRefreshHandler` chains state, stock and banner into one flow. Each command
 * keeps a single end callback, so a second call for the same kind replaces the action of one still
 * waiting.
 */
#include "store/model/cooling_store_sender.h"

#include "engine/base/log.h"

namespace zandrel {

// The table holds plain pointers to the injected commands, so those members have to be declared
// before `queueCommands_` and live as long as it does. A new kind of store needs its row here.
CoolingStoreProtocolSender::CoolingStoreProtocolSender()
    : queueCommands_{
          {CoolingStoreType::Guild, {&*getGuildState_, &*getGuildDefine_, &*purchaseGuild_}},
          {CoolingStoreType::ContestBattle, {&*getContestState_, &*getContestDefine_, &*purchaseContest_}},
          {CoolingStoreType::Event, {&*getEventState_, &*getEventDefine_, &*purchaseEvent_}},
          {CoolingStoreType::CountryEvent, {&*getCountryState_, &*getCountryDefine_, &*purchaseCountry_}},
      } {}

const CoolingStoreQueueCommands* CoolingStoreProtocolSender::Find_(CoolingStoreType type,
                                                                   std::string_view operation) const {
  const auto found = queueCommands_.find(type);
  if (found != queueCommands_.end()) return &found->second;
  // For a kind without a row the callers return right after this log: nothing is sent and none of
  // their callbacks run.
  LogError(std::string(operation) + " Failed, can not find CoolingStoreType : " + EnumName(type));
  return nullptr;
}

void CoolingStoreProtocolSender::SendGetCoolingStoreState(CoolingStoreType type, Callback<> action) {
  const CoolingStoreQueueCommands* steps = Find_(type, "SendGetCoolingStoreState");
  if (!steps) return;
  steps->GetStateQueueCommand->RegisterOnReceiveProtocol(
      [this, type, action] { states_->IsReceiveSuccess(type) ? action() : onReceiveFailedEvent_(); });
  steps->GetStateQueueCommand->Send(type);
}

void CoolingStoreProtocolSender::SendGetCoolingStoreDefine(CoolingStoreType type, Callback<> action) {
  const CoolingStoreQueueCommands* steps = Find_(type, "SendGetCoolingStoreDefine");
  if (!steps) return;
  // Registered before `Send`, because the command can end at once from the device's copy.
  steps->GetDefineQueueCommand->RegisterOnReceiveProtocol(
      [this, type, action] { defines_->IsReceiveSuccess(type) ? action() : onReceiveFailedEvent_(); });
  steps->GetDefineQueueCommand->Send(type);
}

// The address comes from the stored stock, so the stock must have been received first. `action`
// runs in every case: without a banner, after the download, and after a failed download, which
// only leaves a warning.
void CoolingStoreProtocolSender::SendGetBannerIcon(CoolingStoreType type, Callback<> action) {
  const std::string url = defines_->GetBannerURL(type);
  if (url.empty()) return action();
  getSprite_->RegisterRequest(
      url, [action](const Sprite&) { action(); },
      [action, url](const std::exception& error) {
        LogWarn("The store's banner " + url + " could not be downloaded: " + error.what());
        action();
      });
  getSprite_->Execute();
}

// The kind only chooses the command; what is sent is the slot's position. `action` hears the
// answer with its result, and `onLost` hears that none came.
void CoolingStoreProtocolSender::SendPurchaseProtocol(CoolingStoreType type, int slotIndex,
                                                      ICoolingStorePurchaseItemQueueCommand::OnPurchased action,
                                                      Callback<> onLost) {
  const CoolingStoreQueueCommands* steps = Find_(type, "SendPurchaseProtocol");
  if (!steps) return;
  steps->PurchaseItemQueueCommand->RegisterOnReceiveProtocol(std::move(action));
  steps->PurchaseItemQueueCommand->RegisterOnReceiveError(std::move(onLost));
  steps->PurchaseItemQueueCommand->Send(slotIndex);
}

// Unlike `SendGetCoolingStoreState`, this runs `action` whatever the result was and never raises
// the failure event, so the caller has to check the model itself.
void CoolingStoreProtocolSender::RefreshStoreState(CoolingStoreType type, Callback<> action) {
  const CoolingStoreQueueCommands* steps = Find_(type, "RefreshStoreState");
  if (!steps) return;
  steps->GetStateQueueCommand->RegisterOnReceiveProtocol(std::move(action));
  steps->GetStateQueueCommand->Send(type);
}

void CoolingStoreProtocolSender::RefreshStoreDefine(CoolingStoreType type, Callback<> action) {
  const CoolingStoreQueueCommands* steps = Find_(type, "RefreshStoreDefine");
  if (!steps) return;
  steps->GetDefineQueueCommand->RegisterOnReceiveProtocol(std::move(action));
  steps->GetDefineQueueCommand->Send(type);
}

void CoolingStoreRefreshHandler::StartFlow(CoolingStoreType type) {
  // The state goes first, because the stock on the device is judged against the period that the
  // state holds. If the state or the stock fails, the chain stops there and `onRefreshFlowEnd_`
  // doesn't run; a missing banner doesn't stop it.
  sender_->SendGetCoolingStoreState(type, [this, type] {
    sender_->SendGetCoolingStoreDefine(
        type, [this, type] { sender_->SendGetBannerIcon(type, [this] { onRefreshFlowEnd_(); }); });
  });
}

}  // namespace zandrel
