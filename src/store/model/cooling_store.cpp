/*
 * Holds the last stock and the last state received for each kind of store, and answers questions
 * about them. Stock is looked up by position and purchases by slot ID, so the two keys must not be
 * mixed. A kind without data yields an empty value, 0, false or the earliest date, so callers need
 * no check before they ask.
 */
#include "store/model/cooling_store.h"

#include <algorithm>

#include "app/model/server_dates.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void CoolingStoreDefineProtocolModel::SetPackage(CoolingStoreType type, CoolingStoreData data) {
  // Rebuilt from the slots, whatever the incoming data held. Each currency is kept once, in order
  // of first appearance: slots paid in A, B, A give A, B.
  data.PaymentTypes.clear();
  for (int index = 0; index < std::ssize(data.Defines); ++index) {
    StoreSlotDefine& define = data.Defines[index];
    if (std::ranges::find(data.PaymentTypes, define.PaymentType) == data.PaymentTypes.end())
      data.PaymentTypes.push_back(define.PaymentType);
    // The lookup by position in `GetSlotDefine` relies on this number.
    define.SlotIndex = index;
  }
  datas_[type] = std::move(data);
}

// The pointer leads into the map's own entry, whose content the next `SetPackage` for that kind
// replaces; the public getters therefore return copies.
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
  // A negative position or one past the end matches no slot and ends in the empty define.
  const auto found = std::ranges::find(data->Defines, slotIndex, &StoreSlotDefine::SlotIndex);
  return found == data->Defines.end() ? StoreSlotDefine{} : *found;
}

bool CoolingStoreDefineProtocolModel::CheckHasDefine(CoolingStoreType type) const {
  const CoolingStoreData* data = Find_(type);
  // Stock can be stored and still have no slots, so this may be false where `IsReceiveSuccess` is
  // true.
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
  // An empty address also means that there is no banner, and the sender then skips the download.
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
  // Only slots listed in the state have a count; one that isn't listed counts as 0 purchases.
  const auto slot = std::ranges::find(found->second.States, slotID, &SlotState::ID);
  return slot == found->second.States.end() ? 0 : slot->PurchaseCount;
}

bool CoolingStoreStateProtocolModel::IsReceiveSuccess(CoolingStoreType type) const {
  const auto found = storeStates_.find(type);
  return found != storeStates_.end() && found->second.Result == CallResult::kSuccess;
}

}  // namespace zandrel
