// What the store page sells, as the server last said: the models of its sections, and the lookups of a goods by id or
// slot. The steps that fill them are in store_goods_steps.h.
#pragma once

#include <string>
#include <vector>

#include "chat/model/emoticons.h"
#include "net/protocol_model.h"
#include "net/protocols/store/cash.h"
#include "net/protocols/store/chest_store.h"
#include "net/protocols/store/daily_store.h"
#include "net/protocols/store/emoticon_store.h"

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

// Chests on sale, from the lowest arena rank up.
class GetChestStoreProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetPackage(const GetChestStoreResultPackage& package);
  const std::vector<ChestStoreDefine>& GetChestDefines() const { return defines_; }

 private:
  std::vector<ChestStoreDefine> defines_;
};

class GetHeroPoolChestStoreProtocolModel : public ProtocolModel<GetHeroPoolChestStoreResultPackage> {};

class GetSpecificHeroChestStoreProtocolModel : public ProtocolModel<GetSpecificHeroChestStoreResultPackage> {
 public:
  // An unknown id is logged and gives the first define, or a blank if there is none.
  SpecificChestDefine GetChestDefineByChestID(int chestID) const;
};

class GetDailySlotDefineProtocolModel : public ProtocolModel<GetDailySlotDefineResultPackage> {};

class GetDailyStoreDefineProtocolModel : public ProtocolModel<GetDailyStoreDefineResultPackage> {};

// Today's row of daily specials.
class GetDailyStoreInfoProtocolModel : public ProtocolModel<GetDailyStoreInfoResultPackage> {
 public:
  void SetSoldOutFromProtocol(int slot);
  void SetInfoFromProtocol(const std::vector<DailyStoreInfo>& infos) { package_.DailyStoreInfos = infos; }
  void SetNextRefreshDateFromProtocol(const std::string& date) { package_.RefreshDate = date; }
  // The free goods of the first slot is still to be had.
  bool IsDailyStoreFirstGoodsNotSoldOut() const;
};

class GetEmoticonStoreDefineProtocolModel : public ProtocolModel<GetEmoticonStoreDefineResultPackage> {};

class GetEmoticonStoreProtocolModel : public ProtocolModel<GetEmoticonStoreResultPackage> {};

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
