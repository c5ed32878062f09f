/*
 * Joins the evolution store's goods, looked up by id, with the slots of its current state. The two
 * come in separately through SetDefine and SetState, and are matched only when a list is asked
 * for. Both therefore have to be set before the lists mean anything.
 */
#include "store/model/evolve_store_model.h"

#include "app/model/server_dates.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

// Cleared first, so that goods missing from the new answer disappear. If an id comes twice, the
// later define wins.
void EvolveStoreModel::SetDefine(const GetEvolveStoreDefineResultPackage& defines) {
  sellDict_.clear();
  buyDict_.clear();
  for (const SellSlotDefine& define : defines.SellSlots) sellDict_[define.GoodsID] = define;
  for (const PurchaseSlotDefine& define : defines.PurchaseSlots) buyDict_[define.GoodsID] = define;
}

void EvolveStoreModel::SetState(int result, const EvolveStoreState& state) {
  stateResult_ = result;
  state_ = state;
  resetTime_ = DateTimeConverter::ConvertTextToDateTime(state.NextResetTime);
}

std::optional<SellSlotDefine> EvolveStoreModel::GetSellDefine(int goodsId) const {
  if (const auto found = sellDict_.find(goodsId); found != sellDict_.end()) return found->second;
  Log(LogLevelEnum::Fatal, Format("Cannot find SellSlotDefine of GoodsID={0}", goodsId));
  return std::nullopt;
}

std::optional<PurchaseSlotDefine> EvolveStoreModel::GetBuyDefine(int goodsId) const {
  if (const auto found = buyDict_.find(goodsId); found != buyDict_.end()) return found->second;
  Log(LogLevelEnum::Fatal, Format("Cannot find PurchaseSlotDefine of GoodsID={0}", goodsId));
  return std::nullopt;
}

// All or nothing, so that an index into the list is also the slot's index. With goods 5, 9 and 12
// and no define for 9, leaving it out would put 12 at index 1, which is the slot of 9.
std::vector<SellSlotDefine> EvolveStoreModel::GetSellDefines() const {
  std::vector<SellSlotDefine> defines;
  for (const EvolveStoreSlotState& slot : state_.SellStates) {
    const std::optional<SellSlotDefine> define = GetSellDefine(slot.GoodsID);
    if (!define) {
      Log(LogLevelEnum::Fatal, "Get SellSlotDefines failed.");
      return {};
    }
    defines.push_back(*define);
  }
  return defines;
}

// The same rule as for the sell slots: one missing define empties the whole list.
std::vector<PurchaseSlotDefine> EvolveStoreModel::GetBuyDefines() const {
  std::vector<PurchaseSlotDefine> defines;
  for (const EvolveStoreSlotState& slot : state_.PurchaseStates) {
    const std::optional<PurchaseSlotDefine> define = GetBuyDefine(slot.GoodsID);
    if (!define) {
      Log(LogLevelEnum::Fatal, "Get PurchaseSlotDefines failed.");
      return {};
    }
    defines.push_back(*define);
  }
  return defines;
}

}  // namespace zandrel
