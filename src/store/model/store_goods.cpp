/*
 * Keeps the store sections' answers in the order the lookups and screens rely on, and finds single
 * goods in them. A lookup by slot takes two steps: the slot gives a goods id, and the id gives the
 * define. The searches for a define share FindOrLog, which returns copies, so a result stays valid
 * when a section is replaced.
 */
#include "store/model/store_goods.h"

#include <algorithm>

#include "chat/model/emoticons.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

namespace {

// Finds the first define whose member `key` equals `value`, so the order of the list decides
// between duplicates. A blank result is an ordinary value, and callers that must tell a miss apart
// have to check its fields.
template <class Define, class Key>
Define FindOrLog(const std::vector<Define>& defines, Key Define::*key, int value, std::string_view miss) {
  const auto found = std::ranges::find(defines, value, key);
  if (found != defines.end()) return *found;
  Log(LogLevelEnum::Fatal, std::string(miss));
  return {};
}

}  // namespace

void GetPersistentStoreProtocolModel::SetPackage(const GetPersistentStoreResultPackage& package) {
  defines_ = package.Defines;
  // Stable, so that packs with the same id keep the server's order.
  std::ranges::stable_sort(defines_, {}, &PersistentStoreDefine::GoodsID);
}

void GetChestStoreProtocolModel::SetPackage(const GetChestStoreResultPackage& package) {
  defines_ = package.Defines;
  // The order also matters to GetChestDefineByGoodsType, which takes the first match: if one
  // AwardType is on sale for ranks 5 and 2, it gives the chest for rank 2.
  std::ranges::stable_sort(defines_, {}, &ChestStoreDefine::RequestArenaRank);
}

void GetDailyStoreInfoProtocolModel::SetSoldOutFromProtocol(int slot) {
  // A slot outside the row is ignored without a log. The signed size keeps the comparison with an
  // int free of conversions.
  if (slot >= 0 && slot < std::ssize(package_.DailyStoreInfos)) package_.DailyStoreInfos[slot].SoldOut = true;
}

bool GetDailyStoreInfoProtocolModel::IsDailyStoreFirstGoodsNotSoldOut() const {
  // An empty row, as before the first answer, counts as nothing to be had.
  return !package_.DailyStoreInfos.empty() && !package_.DailyStoreInfos.front().SoldOut;
}

DailyStoreDefine StoreParser::GetDailyDefineBySlotIndex(int slotIndex) const {
  const std::vector<DailyStoreInfo>& slots = dailyInfo_->GetPackage().DailyStoreInfos;
  // A slot out of range becomes id -1, so that the search below misses and logs it. This relies on
  // no define having that id.
  const int goodsId = slotIndex >= 0 && slotIndex < std::ssize(slots) ? slots[slotIndex].SlotGoods : -1;
  return FindOrLog(dailyDefines_->GetPackage().Defines, &DailyStoreDefine::GoodsID, goodsId,
                   "Cannot find DailyStoreDefine in StoreParser with GetDefineBySlotIndex.");
}

DailyStoreDefine StoreParser::GetDailyDefineByGoodsId(int goodsId) const {
  return FindOrLog(dailyDefines_->GetPackage().Defines, &DailyStoreDefine::GoodsID, goodsId,
                   "Cannot find DailyStoreDefine in StoreParser with GetDefineBySlotIndex.");
}

ChestStoreDefine StoreParser::GetChestDefineByGoodsType(int goodsType) const {
  return FindOrLog(chests_->GetChestDefines(), &ChestStoreDefine::AwardType, goodsType,
                   "Cannot find ChestStoreDefine in StoreParser with GetChestDefineByGoodsType.");
}

ChestStoreDefine StoreParser::GetChestDefineByGoodsId(int goodsId) const {
  return FindOrLog(chests_->GetChestDefines(), &ChestStoreDefine::GoodsID, goodsId,
                   "Cannot find ChestStoreDefine in StoreParser with GetChestDefineByGoodsId.");
}

EmoticonStoreDefine StoreParser::GetEmoticonStoreDefineByGoodsId(int goodsId) const {
  return FindOrLog(emoticonDefines_->GetPackage().Defines, &EmoticonStoreDefine::GoodsID, goodsId,
                   "Cannot find EmoticonStoreDefine in StoreParser with GetEmoticonStoreDefineByGoodsId");
}

EmoticonStoreDefine StoreParser::GetEmoticonStoreDefineBySlotIndex(int slotIndex) const {
  const std::vector<int>& goods = emoticons_->GetPackage().StoreGoods;
  // Checked here because the id is read straight from the list. With goods 12 and 30, slot 1 looks
  // up 30, and slot 2 is logged and gives a blank without a search.
  if (slotIndex < 0 || slotIndex >= std::ssize(goods)) {
    Log(LogLevelEnum::Fatal,
        "Out of range find EmoticonStoreDefine in StoreParser with GetEmoticonStoreDefineBySlotIndex");
    return {};
  }
  return FindOrLog(emoticonDefines_->GetPackage().Defines, &EmoticonStoreDefine::GoodsID, goods[slotIndex],
                   "Cannot find EmoticonStoreDefine in StoreParser with GetEmoticonStoreDefineBySlotIndex");
}

bool StoreParser::IsEmoticonExist(int slotIndex) const {
  // The slot's define is needed because the owned emoticons are listed by emoticon id, which is
  // the define's ItemID and not its goods id.
  const int emoticonId = GetEmoticonStoreDefineBySlotIndex(slotIndex).ItemID;
  return std::ranges::any_of(ownedEmoticons_->GetAllEmoticons(),
                             [&](const EmoticonState& owned) { return owned.EmoticonID == emoticonId; });
}

PersistentStoreDefine StoreParser::GetPersistentStoreDefineByGoodsId(int goodsId) const {
  return FindOrLog(persistent_->GetDefines(), &PersistentStoreDefine::GoodsID, goodsId,
                   "Cannot find PersistentStoreDefine in StoreParser with GetPersistentStoreDefineByGoodsId");
}

HeroPoolChestStoreDefine StoreParser::GetHeroPoolChestStoreDefineByGoodsId(int goodsId) const {
  // The id is compared with ChestID, so callers have to pass the chest's id.
  return FindOrLog(heroPoolChests_->GetPackage().Defines, &HeroPoolChestStoreDefine::ChestID, goodsId,
                   "Cannot find HeroPoolChestStoreDefine in StoreParser with GetHeroPoolChestStoreDefineByGoodsId");
}

}  // namespace zandrel
