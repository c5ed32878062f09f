// What the store page sells, as the server last said: the models of its sections, the steps that fill them, and the
// lookups of a goods by id or slot.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "chat/model/emoticons.h"
#include "framework/time/date_time.h"
#include "net/cached_define.h"
#include "net/protocol_model.h"
#include "net/protocols/store/cash.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"
#include "net/protocols/store/evolve_store.h"
#include "net/steps.h"

namespace zandrel {

// The packs that are always on sale, sorted by goods id.
class GetPersistentStoreProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetPersistentStoreResultPackage& package);
  const std::vector<PersistentStoreDefine>& GetDefines() const { return defines_; }

 private:
  std::vector<PersistentStoreDefine> defines_;
};

class GetPersistentStoreQueueCommand : public StoreDefine<GetPersistentStoreCommand, GetPersistentStoreProtocolModel> {
};

// Chests on sale, from the lowest arena rank up.
class GetChestStoreProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetChestStoreResultPackage& package);
  const std::vector<ChestStoreDefine>& GetChestDefines() const { return defines_; }

 private:
  std::vector<ChestStoreDefine> defines_;
};

class GetChestStoreQueueCommand : public StoreStep<GetChestStoreCommand, GetChestStoreProtocolModel> {};

class GetHeroPoolChestStoreProtocolModel : public ProtocolModel<GetHeroPoolChestStoreResultPackage> {};
class GetHeroPoolChestStoreQueueCommand
    : public StoreDefine<GetHeroPoolChestStoreCommand, GetHeroPoolChestStoreProtocolModel> {};

class GetSpecificHeroChestStoreProtocolModel : public ProtocolModel<GetSpecificHeroChestStoreResultPackage> {
 public:
  // An unknown id is logged and gives the first define, or a blank if there is none.
  SpecificChestDefine GetChestDefineByChestID(int chestID) const;
};

class GetSpecificHeroChestStoreQueueCommand
    : public StoreStep<GetSpecificHeroChestStoreCommand, GetSpecificHeroChestStoreProtocolModel> {};

class GetDailySlotDefineProtocolModel : public ProtocolModel<GetDailySlotDefineResultPackage> {};
class GetDailyStoreDefineProtocolModel : public ProtocolModel<GetDailyStoreDefineResultPackage> {};
class GetDailySlotDefineQueueCommand : public StoreDefine<GetDailySlotDefineCommand, GetDailySlotDefineProtocolModel> {
};
class GetDailyStoreDefineQueueCommand
    : public StoreDefine<GetDailyStoreDefineCommand, GetDailyStoreDefineProtocolModel> {};

// Today's row of daily specials.
class GetDailyStoreInfoProtocolModel : public ProtocolModel<GetDailyStoreInfoResultPackage> {
 public:
  void SetSoldOutFromProtocol(int slot);
  void SetInfoFromProtocol(const std::vector<DailyStoreInfo>& infos) { package_.DailyStoreInfos = infos; }
  void SetNextRefreshDateFromProtocol(const std::string& date) { package_.RefreshDate = date; }
  // The free goods of the first slot is still to be had.
  bool IsDailyStoreFirstGoodsNotSoldOut() const;
};

class GetDailyStoreInfoQueueCommand : public StoreStep<GetDailyStoreInfoCommand, GetDailyStoreInfoProtocolModel> {};

class GetEmoticonStoreDefineProtocolModel : public ProtocolModel<GetEmoticonStoreDefineResultPackage> {};
class GetEmoticonStoreProtocolModel : public ProtocolModel<GetEmoticonStoreResultPackage> {};
class GetEmoticonStoreDefineQueueCommand
    : public StoreDefine<GetEmoticonStoreDefineCommand, GetEmoticonStoreDefineProtocolModel> {};
class GetEmoticonStoreQueueCommand : public StoreStep<GetEmoticonStoreCommand, GetEmoticonStoreProtocolModel> {};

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

// Finds goods in the sections' last answers. A miss is logged, and gives a blank define.
class StoreParser {
 public:
  DailyStoreDefine GetDailyDefineBySlotIndex(int slotIndex) const;
  DailyStoreDefine GetDailyDefineByGoodsId(int goodsId) const;
  ChestStoreDefine GetChestDefineByGoodsType(int goodsType) const;
  ChestStoreDefine GetChestDefineByGoodsId(int goodsId) const;
  EmoticonStoreDefine GetEmoticonStoreDefineByGoodsId(int goodsId) const;
  EmoticonStoreDefine GetEmoticonStoreDefineBySlotIndex(int slotIndex) const;
  bool IsEmoticonExist(int slotIndex) const;
  PersistentStoreDefine GetPersistentStoreDefineByGoodsId(int goodsId) const;
  HeroPoolChestStoreDefine GetHeroPoolChestStoreDefineByGoodsId(int goodsId) const;

 private:
  Inject<GetDailyStoreInfoProtocolModel> dailyInfo_;
  Inject<GetDailyStoreDefineProtocolModel> dailyDefines_;
  Inject<GetChestStoreProtocolModel> chests_;
  Inject<GetEmoticonStoreDefineProtocolModel> emoticonDefines_;
  Inject<GetEmoticonStoreProtocolModel> emoticons_;
  Inject<GetEmoticonInfoProtocolModel> ownedEmoticons_;
  Inject<GetPersistentStoreProtocolModel> persistent_;
  Inject<GetHeroPoolChestStoreProtocolModel> heroPoolChests_;
};

}  // namespace zandrel
