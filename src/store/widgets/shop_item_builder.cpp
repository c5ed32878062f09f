/*
 * Builds the store's picture of an award: it instantiates the `ShopItemView` template and fills it
 * through the setter that fits the award's kind. `GetStoreAwardObject` hands the new object to
 * `Fill_`, which gets texts and sprites from the injected processors and parsers. Heroes go
 * through `ConvertAwardDefineToShopHeroItemData`, which can also be called alone when just the
 * data is wanted. The class keeps nothing between calls.
 */
#include "store/widgets/shop_item_builder.h"

#include <stdexcept>

#include "boosts/model/arcane_parser.h"
#include "heroes/model/hero_parser.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_tables.h"
#include "store/widgets/shop_item_view.h"

namespace zandrel {

using enum CommonAwardType;

Object& CommonAwardStoreDataProcessor::GetStoreAwardObject(const StandardCommonAwardData& award) const {
  // Refused before `Instantiate`, so a refused award leaves no object behind. `Hero` with id 0
  // stops here, `Hero` with id 7 goes on.
  if (award.AwardType == Chest || award.AwardType == DrawHero || (award.AwardType == Hero && award.ItemId == 0)) {
    throw std::out_of_range(Format("type: {0} {1} is no store item", award.AwardType, award.ItemId));
  }
  Object& object = Instantiate(ShopItemView::kTemplate);
  ShopItemView& item = *object.Get<ShopItemView>();
  item.SetUp();
  Fill_(item, award);
  return object;
}

ShopHeroItemData CommonAwardStoreDataProcessor::ConvertAwardDefineToShopHeroItemData(
    const StandardCommonAwardData& award) const {
  // Looked up as `Hero` even if the award has another kind that `IsHero` accepts.
  const AwardContentData content = contents_->GetAwardContentData({Hero, award.ItemId, award.Count});
  const HeroRarity rarity = heroUnits_->GetHeroRarity(award.ItemId);
  return {.RarityMessage = names_->GetGoodsName(HeroRarityConverter::GetAwardType(rarity), 0),
          .Icon = content.AwardIcon,
          .FrameIcon = content.FrameIcon,
          .HeroCount = content.AwardMessage,
          .ExpProgressData = heroes_->GetHeroInfo(award.ItemId, HeroTransState::Normal).ExpPreogressData};
}

void CommonAwardStoreDataProcessor::Fill_(ShopItemView& item, const StandardCommonAwardData& award) const {
  // A hero kind that got past the caller's check with id 0 names no hero, so it goes on to the
  // switch.
  if (HeroAwardTypeChecker::IsHero(award.AwardType) && award.ItemId != 0) {
    item.SetContent(ConvertAwardDefineToShopHeroItemData(award));
    return;
  }
  const AwardContentData content = contents_->GetAwardContentData(award);
  switch (award.AwardType) {
    case AutoChest:
      item.SetChestInfo(names_->GetChestSubName(), content.AwardIcon);
      if (SpecificHeroChestChecker::IsSpecificHeroChest(AutoChest, award.ItemId)) AddFeaturedHero_(item, award.ItemId);
      break;
    case Arcane: {
      const ArcaneInfo arcane = arcanes_->GetCurrentArcaneInfo(static_cast<ArcaneIDType>(award.ItemId));
      item.SetContent(ShopArcaneItemData{content.AwardIcon, content.AwardMessage, arcane.ExpMsg, arcane.ExpAmount,
                                         arcane.CanLevelUp});
      break;
    }
    case Emoticon:
      item.SetEmoticonObject(content.AwardIcon);
      break;
    case HeroSkin:
      item.SetHeroSkin(content.AwardIcon, content.FrameIcon);
      break;
    case PokerSkin:
    case SkillBoardSkin:
      item.SetSkinIcon(content.AwardIcon);
      break;
    // Kinds without a case of their own, new ones included, show as an icon with an amount; the
    // switch raises no error.
    default:
      item.SetCurrencyInfo(content.AwardIcon, content.AwardMessage);
  }
}

void CommonAwardStoreDataProcessor::AddFeaturedHero_(ShopItemView& item, int chestId) const {
  const std::vector<int> heroIds = heroChests_->GetChestDefineByChestID(chestId).Heroes;
  // Such a chest keeps its plain picture. With heroes 7 and 9, just 7 is shown.
  if (heroIds.empty()) return;
  const AwardContentData hero = contents_->GetAwardContentData({Hero, heroIds.front(), 1});
  item.SetHeroHead(hero.AwardIcon, hero.FrameIcon);
}

}  // namespace zandrel
