/*
 * Turns the server's answers into one common state and stock, and decides whether a stock kept on
 * file can still be used. The state has to be stored first, because its refresh time both stamps a
 * new stock and judges a kept one. A stock thus passes from the answer through Keep_ to the file
 * and the define model, and comes back later through TryLoad_.
 */
#include "store/model/cooling_store_steps.h"

#include "app/model/server_dates.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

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
  // Stored before it is judged, because the comparison below reads the kept stock's refresh time
  // through the model. A stock that fails the test therefore stays in the model until Keep_
  // replaces it.
  defines_->SetPackage(type, kept->front());
  return states_->GetRefreshTime(type) == defines_->GetRefreshTime(type) &&
         kept->front().Result == CallResult::kSuccess;
}

void CoolingStoreDefineCache::Keep_(CoolingStoreType type, CoolingStoreData data) const {
  data.RefreshTime = DateTimeConverter::ConvertDateTimeToServerFormat(states_->GetRefreshTime(type));
  // Saved before the move below, which would leave nothing dependable to write.
  file_.Save({data});
  defines_->SetPackage(type, std::move(data));
}

}  // namespace zandrel
