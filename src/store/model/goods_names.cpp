/*
 * Finds the display name of a goods or an award. A store group and goods id are first turned into
 * an award type and item id, and GetGoodsName then picks the source: the hero table, the arcane
 * table or a localized text. Currency packs skip that step and use their own name table, while
 * daily goods start from their slot. The lookup of a specific hero chest's define is here as well.
 */
#include "store/model/goods_names.h"

#include "boosts/model/arcane_tables.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_tables.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "store/model/store_goods.h"

namespace zandrel {

// The columns are the group, the goods id and the name.
void LocalizationStoreGoodsNameTable::LoadLocalization(const std::string& fileName) {
  Load(fileName, [](const CsvRow& row) {
    return LocalizationStoreGoodsNameSetting{ParseEnum<StoreType>(row.Text(0)), row.Int(1), row.EscapedText(2)};
  });
}

LocalizationStoreGoodsNameSetting LocalizationStoreGoodsNameTable::GetSetting(StoreType storeType, int goodsId) const {
  for (const LocalizationStoreGoodsNameSetting& setting : Rows()) {
    // Both have to match, since the id alone does not tell the group. The first matching row wins.
    if (setting.StoreType == storeType && setting.GoodsId == goodsId) return setting;
  }
  Log(LogLevelEnum::Fatal,
      "Cannot find LocalizationStoreGoodsNameSetting in LocalizationStoreGoodsNameTable with GetSetting.");
  return {};
}

std::string StoreGoodsNameFacade::GetStoreGoodsName(StoreType storeType, int goodsId) const {
  // There is no default case, so a compiler that checks switches over enums can point out a group
  // added later.
  switch (storeType) {
    case StoreType::Currency:
      return names_->GetSetting(storeType, goodsId).Name;
    case StoreType::Emoticon:
      return GetGoodsName(CommonAwardType::Emoticon, goodsId);
    case StoreType::Chest:
      // Here goodsId is matched with the AwardType of the chest, and that number then serves as
      // the item id that gives the chest kind.
      return GetGoodsName(CommonAwardType::AutoChest, goods_->GetChestDefineByGoodsType(goodsId).AwardType);
    case StoreType::HeroPoolChest:
      return GetGoodsName(CommonAwardType::AutoChest, goods_->GetHeroPoolChestStoreDefineByGoodsId(goodsId).ChestID);
    case StoreType::Daily:
      break;
  }
  throw std::out_of_range("storeType: Cannot parse StoreGoodsName in StoreGoodsNameFacade with GetStoreGoodsName");
}

std::string StoreGoodsNameFacade::GetDailyGoodsName(int slotIndex) const {
  const std::vector<DailyStoreInfo>& slots = daily_->GetPackage().DailyStoreInfos;
  // The item comes from today's row and the award type from the define of the goods in that slot.
  // A slot out of range gives item 0.
  const int itemId = slotIndex >= 0 && slotIndex < std::ssize(slots) ? slots[slotIndex].ItemID : 0;
  return GetGoodsName(static_cast<CommonAwardType>(goods_->GetDailyDefineBySlotIndex(slotIndex).StoreGoodsType),
                      itemId);
}

std::string StoreGoodsNameFacade::GetGoodsName(CommonAwardType type, int itemId) const {
  using enum CommonAwardType;
  // Checked before the switch because HasRarity covers award types that need the same treatment: a
  // hero's name, or else a rarity.
  if (type == Hero || HeroAwardTypeChecker::HasRarity(type)) return HeroName_(type, itemId);
  switch (type) {
    case AutoChest:
      return texts_->GetTextByKey(ChestNameKey(ChestKindOfNumber(itemId)));
    case ChestAccelerator:
      return texts_->GetTextByKey("ArenaRankChestBooster");
    case Arcane:
      return arcanes_->GetArcaneDefine(static_cast<ArcaneIDType>(itemId)).Name;
    case PokerSkin:
      return texts_->GetTextByKey("StorePokerSkinTitle");
    case SkillBoardSkin:
      return texts_->GetTextByKey("SkillBgSkin");
    case HeroSkin:
      return texts_->GetTextByKey("HeroSkinTitle");
    case PaidDiamond:
      // Paid diamonds share the text of ordinary ones.
      return texts_->GetTextByKey(EnumName(Diamond));
    case Emoticon:  // Emoticons have no names of their own: the card and the question say what kind of goods it is.
      return texts_->GetTextByKey("EmoticonAwardName");
    default:
      // The text key of a currency is the enumerator's own name, so renaming an enumerator also
      // changes the key that is looked up.
      return CurrencyRewardTypeChecker::IsCurrencyReward(type) ? texts_->GetTextByKey(EnumName(type)) : "";
  }
}

std::string StoreGoodsNameFacade::GetChestSubName() const {
  return texts_->GetTextByKey("ArenaRank", chests_->GetDisplayChestRank(0));
}

std::string StoreGoodsNameFacade::HeroName_(CommonAwardType type, int heroId) const {
  // Id 0 stands for no particular hero, and the award is then named by its rarity: one that
  // formats as 2 gives the key "HeroRarity2".
  if (heroId != 0) return heroes_->GetHeroName(heroId);
  return texts_->GetTextByKey(Format("HeroRarity{0}", HeroRarityConverter::GetHeroRarity(type)));
}

SpecificChestDefine GetSpecificHeroChestStoreProtocolModel::GetChestDefineByChestID(int chestID) const {
  for (const SpecificChestItemDefine& item : package_.Defines) {
    if (item.ChestDefine.ChestID == chestID) return item.ChestDefine;
  }
  // The fallback looks like a hit to the caller, except for its ChestID: with chests 11 and 12,
  // asking for 20 gives the define of 11.
  LogError(Format("Not Found SpecificChestDefine By chestID: {0}", chestID));
  return package_.Defines.empty() ? SpecificChestDefine() : package_.Defines.front().ChestDefine;
}

}  // namespace zandrel
