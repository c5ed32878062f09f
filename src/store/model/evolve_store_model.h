// The evolution store's goods by id and its current stock, and the steps that fill them.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/cached_define.h"
#include "net/protocols/store/evolve_store.h"
#include "net/steps.h"

namespace zandrel {

// The evolution store's goods by id, and its current stock.
class EvolveStoreModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoState = -2147483648;

  void SetDefine(const GetEvolveStoreDefineResultPackage& defines);
  void SetState(int result, const EvolveStoreState& state);

  // Logged and empty for an id without a define.
  std::optional<SellSlotDefine> GetSellDefine(int goodsId) const;
  std::optional<PurchaseSlotDefine> GetBuyDefine(int goodsId) const;
  // Those of the slots, in their order; empty if any is missing.
  std::vector<SellSlotDefine> GetSellDefines() const;
  std::vector<PurchaseSlotDefine> GetBuyDefines() const;
  DateTime GetResetTime() const { return resetTime_; }
  int GetStateResult() const { return stateResult_; }
  const EvolveStoreState& GetState() const { return state_; }

 private:
  std::map<int, SellSlotDefine> sellDict_;
  std::map<int, PurchaseSlotDefine> buyDict_;
  int stateResult_ = kNoState;
  EvolveStoreState state_;
  DateTime resetTime_;
};

class GetEvolveStoreDefineQueueCommand : public CachedDefine<GetEvolveStoreDefineCommand> {
 private:
  void Store_(const GetEvolveStoreDefineResultPackage& defines) override { model_->SetDefine(defines); }

  Inject<EvolveStoreModel> model_;
};

// Stores the state whatever its result.
class GetEvolveStoreStateQueueCommand : public RequestStep<GetEvolveStoreStateCommand> {
 private:
  void Store_(const GetEvolveStoreStateResultPackage& answer) override {
    model_->SetState(answer.Result, answer.State);
  }

  Inject<EvolveStoreModel> model_;
};

}  // namespace zandrel
