#include "store/model/cooling_store.h"

#include <algorithm>

#include "app/model/downloaded_sprites.h"
#include "app/model/server_dates.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void CoolingStoreDefineProtocolModel::SetPackage(CoolingStoreType type, CoolingStoreData data) {
  data.PaymentTypes.clear();
  for (int index = 0; index < std::ssize(data.Defines); ++index) {
    StoreSlotDefine& define = data.Defines[index];
    if (std::ranges::find(data.PaymentTypes, define.PaymentType) == data.PaymentTypes.end())
      data.PaymentTypes.push_back(define.PaymentType);
    define.SlotIndex = index;
  }
  datas_[type] = std::move(data);
}

const CoolingStoreData* CoolingStoreDefineProtocolModel::Find_(CoolingStoreType type) const {
  const auto found = datas_.find(type);
  return found == datas_.end() ? nullptr : &found->second;
}

std::vector<StoreSlotDefine> CoolingStoreDefineProtocolModel::GetAllSlotDefine(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  return data ? data->Defines : std::vector<StoreSlotDefine>();
}

std::vector<CurrencyType> CoolingStoreDefineProtocolModel::GetAllCurrencyTypes(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  return data ? data->PaymentTypes : std::vector<CurrencyType>();
}

StoreSlotDefine CoolingStoreDefineProtocolModel::GetSlotDefine(CoolingStoreType type, int slotIndex) const {
  const CoolingStoreData* data = Find_(type);
  if (!data) return {};
  const auto found = std::ranges::find(data->Defines, slotIndex, &StoreSlotDefine::SlotIndex);
  return found == data->Defines.end() ? StoreSlotDefine{} : *found;
}

bool CoolingStoreDefineProtocolModel::CheckHasDefine(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  return data && !data->Defines.empty();
}

DateTime CoolingStoreDefineProtocolModel::GetRefreshTime(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  return data ? DateTimeConverter::ConvertTextToDateTime(data->RefreshTime) : DateTime::MinValue();
}

bool CoolingStoreDefineProtocolModel::IsReceiveSuccess(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  return data && data->Result == CallResult::kSuccess;
}

std::string CoolingStoreDefineProtocolModel::GetBannerURL(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  return data ? data->BannerURL : std::string();
}

DateTime CoolingStoreStateProtocolModel::GetRefreshTime(CoolingStoreType type) const {
  const auto found = storeStates_.find(type);
  return found == storeStates_.end() ? DateTime::MinValue()
                                     : DateTimeConverter::ConvertTextToDateTime(found->second.RefreshTime);
}

int CoolingStoreStateProtocolModel::GetPurchaseTimes(CoolingStoreType type, int slotID) const {
  const auto found = storeStates_.find(type);
  if (found == storeStates_.end()) return 0;
  const auto slot = std::ranges::find(found->second.States, slotID, &SlotState::ID);
  return slot == found->second.States.end() ? 0 : slot->PurchaseCount;
}

bool CoolingStoreStateProtocolModel::IsReceiveSuccess(CoolingStoreType type) const {
  const auto found = storeStates_.find(type);
  return found != storeStates_.end() && found->second.Result == CallResult::kSuccess;
}

CoolingStoreState detail::ToCoolingStoreState(const StoreStateAnswer& answer) {
  return {.Result = 0, .RefreshTime = answer.RefreshTime, .States = answer.States};
}

CoolingStoreState detail::ToCoolingStoreState(const GetEventStoreStateResultPackage& answer) {
  return {.Result = answer.Result, .RefreshTime = answer.StoreState.RefreshTime, .States = answer.StoreState.States};
}

CoolingStoreData detail::ToCoolingStoreData(const StoreSlotsAnswer& answer) {
  return {.Result = 0, .Defines = answer.Slots};
}

CoolingStoreData detail::ToCoolingStoreData(const GetEventStoreDefineResultPackage& answer) {
  return {.Result = answer.Result, .Defines = answer.StoreDefine.Slots, .BannerURL = answer.StoreDefine.TitleURL};
}

// A stock that the server refused is asked for again, even within its period.
bool CoolingStoreDefineCache::TryLoad_(CoolingStoreType type) const {
  const std::optional<std::vector<CoolingStoreData>> kept = file_.TryLoad();
  if (!kept || kept->empty()) return false;
  defines_->SetPackage(type, kept->front());
  return states_->GetRefreshTime(type) == defines_->GetRefreshTime(type) &&
         kept->front().Result == CallResult::kSuccess;
}

void CoolingStoreDefineCache::Keep_(CoolingStoreType type, CoolingStoreData data) const {
  data.RefreshTime = DateTimeConverter::ConvertDateTimeToServerFormat(states_->GetRefreshTime(type));
  file_.Save({data});
  defines_->SetPackage(type, std::move(data));
}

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
  steps->GetDefineQueueCommand->RegisterOnReceiveProtocol(
      [this, type, action] { defines_->IsReceiveSuccess(type) ? action() : onReceiveFailedEvent_(); });
  steps->GetDefineQueueCommand->Send(type);
}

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

void CoolingStoreProtocolSender::SendPurchaseProtocol(CoolingStoreType type, int slotIndex,
                                                      ICoolingStorePurchaseItemQueueCommand::OnPurchased action,
                                                      Callback<> onLost) {
  const CoolingStoreQueueCommands* steps = Find_(type, "SendPurchaseProtocol");
  if (!steps) return;
  steps->PurchaseItemQueueCommand->RegisterOnReceiveProtocol(std::move(action));
  steps->PurchaseItemQueueCommand->RegisterOnReceiveError(std::move(onLost));
  steps->PurchaseItemQueueCommand->Send(slotIndex);
}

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
  sender_->SendGetCoolingStoreState(type, [this, type] {
    sender_->SendGetCoolingStoreDefine(
        type, [this, type] { sender_->SendGetBannerIcon(type, [this] { onRefreshFlowEnd_(); }); });
  });
}

}  // namespace zandrel
