#include "store/model/goods_names.h"

#include "boosts/model/arcane_tables.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_tables.h"
#include "rewards/model/award_types.h"
#include "store/model/chest_parser.h"

namespace zandrel {

std::string StoreGoodsNameFacade::GetGoodsName(CommonAwardType type, int itemId) const {
  using enum CommonAwardType;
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
      return texts_->GetTextByKey(EnumName(Diamond));
    default:
      return CurrencyRewardTypeChecker::IsCurrencyReward(type) ? texts_->GetTextByKey(EnumName(type)) : "";
  }
}

std::string StoreGoodsNameFacade::GetChestSubName() const {
  return texts_->GetTextByKey("ArenaRank", chests_->GetDisplayChestRank(0));
}

std::string StoreGoodsNameFacade::HeroName_(CommonAwardType type, int heroId) const {
  if (heroId != 0) return heroes_->GetHeroName(heroId);
  return texts_->GetTextByKey(Format("HeroRarity{0}", HeroRarityConverter::GetHeroRarity(type)));
}

SpecificChestDefine GetSpecificHeroChestStoreProtocolModel::GetChestDefineByChestID(int chestID) const {
  for (const SpecificChestItemDefine& item : package_.Defines) {
    if (item.ChestDefine.ChestID == chestID) return item.ChestDefine;
  }
  LogError(Format("Not Found SpecificChestDefine By chestID: {0}", chestID));
  return package_.Defines.empty() ? SpecificChestDefine() : package_.Defines.front().ChestDefine;
}

}  // namespace zandrel
