/*
 * Turns an award into an icon, a frame and a short text. GetAwardContentData settles currencies
 * first, then heroes known only by rarity, and leaves the types that need an item id or special
 * text to a switch. The level and hint methods check their type, call it with a count of 1 and
 * keep the part they need, so a change to it reaches them too.
 */
#include "rewards/model/award_content.h"

#include <stdexcept>

#include "app/model/currencies.h"
#include "app/model/time_unit_parser.h"
#include "boosts/model/arcane_tables.h"
#include "chat/model/emoticon_setting_table.h"
#include "framework/localization/localization.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"
#include "rewards/model/award_types.h"
#include "rewards/model/chest_parser.h"
#include "skins/model/skin_lookups.h"

namespace zandrel {
namespace {

using enum CommonAwardType;

// A drawn hero is shown as the best that it could be.
CommonAwardType ShownType(CommonAwardType type) { return type == DrawHero ? LegendHero : type; }

}  // namespace

AwardContentData CommonAwardContentDataProcessor::GetAwardContentData(const StandardCommonAwardData& award) const {
  // A DrawHero award takes the rarity branch below as a LegendHero and so never reaches the
  // switch.
  const CommonAwardType type = ShownType(award.AwardType);
  const std::string count = Format("x{0}", award.Count);
  // The count serves twice here: it picks the icon of a currency that is drawn as a stack, and it
  // makes the text.
  if (CurrencyRewardTypeChecker::IsCurrencyReward(type)) return Framed_(CurrencyIcon_(type, award.Count), count);
  if (HeroAwardTypeChecker::HasRarity(type)) {
    const HeroRaritySetting rarity = rarities_->GetHeroRaritySetting(HeroRarityConverter::GetHeroRarity(type));
    return {rarity.ArenaHintIcon, rarity.FrameIcon, count};
  }
  switch (type) {
    case Hero:
      return Portrait_(heroSkins_->GetSelfHeroHeadIcon(award.ItemId), award.ItemId, count);
    case HeroSkin:
      // The item id of a skin is an avatar id. It finds the head directly, but the frame depends
      // on the hero's rarity, so the id is converted to a hero id for that.
      return Portrait_(heroSkins_->GetHeroHeadIconByAvatarID(award.ItemId),
                       HeroSkinIDConverter::ConvertToHeroID(award.ItemId), count);
    case Chest:
    case AutoChest:
      return Chest_(award);
    case Emoticon:
      // No message is passed, so the count of an emoticon is not shown; the same goes for the two
      // skin types below.
      return Framed_(emoticons_->GetPreviewEmoticon(award.ItemId));
    case ChestAccelerator:
      // The count of an accelerator is a length of time, so it is worded as a duration instead of
      // "x" and a number.
      return Framed_(icons_->ChestAcceleratorIcon, timeUnits_->ParseHourMinutesTime(award.Count));
    case Arcane:
      return Framed_(arcanes_->GetArcaneIconById(static_cast<ArcaneIDType>(award.ItemId)), count);
    case PokerSkin:
      return Framed_(cardSkins_->Get(award.ItemId));
    case SkillBoardSkin:
      return Framed_(boardSkins_->Get(award.ItemId));
    default:
      LogError(Format("This is new type in CommonAwardSpriteProcessor: {0}", type));
      return Framed_({});
  }
}

AwardContentData CommonAwardContentDataProcessor::GetLevelContentData(const StandardCommonItemLevelData& item) const {
  if (item.AwardType != Hero && item.AwardType != Arcane) {
    throw std::out_of_range("This type didnt consist Lv: CommonAwardSpriteProcessor");
  }
  // The 1 only completes the award. The "x1" it produces is replaced on the next line, so level 7
  // reads "Lv 7".
  AwardContentData content = GetAwardContentData({item.AwardType, item.ItemId, 1});
  content.AwardMessage = Format("Lv {0}", item.Lv);
  return content;
}

Sprite CommonAwardContentDataProcessor::GetAwardHintContentData(CommonAwardType type) const {
  // These are the types whose icon can be found without an item, which matters because the call
  // below passes 0 as the item id. DrawHero is admitted through its shown type.
  const bool hasHint = CurrencyRewardTypeChecker::IsCurrencyReward(type) ||
                       HeroAwardTypeChecker::HasRarity(ShownType(type)) || type == ChestAccelerator;
  if (!hasHint) throw std::out_of_range(Format("type: {0} has no hint icon", type));
  // With a count of 1, a currency drawn as a stack gives its icon for a single piece.
  return GetAwardContentData({type, 0, 1}).AwardIcon;
}

AwardContentData CommonAwardContentDataProcessor::Framed_(Sprite icon, std::string message) const {
  return {std::move(icon), frames_->DefaultAwardFrame, std::move(message)};
}

// The frame follows the rarity of the hero, so heroId must be a real hero id even when the head
// comes from a skin.
AwardContentData CommonAwardContentDataProcessor::Portrait_(Sprite head, int heroId, std::string message) const {
  return {.AwardIcon = std::move(head),
          .FrameIcon = rarities_->GetHeroFrameRarityIcon(heroes_->GetHeroRarityById(heroId)),
          .AwardMessage = std::move(message),
          .IsPortrait = true};
}

AwardContentData CommonAwardContentDataProcessor::Chest_(const StandardCommonAwardData& award) const {
  // The item id means two things: for a Chest it is an id to look up in the chest table, and for
  // an AutoChest it is already the number of the kind.
  const auto kind = award.AwardType == Chest ? chests_->GetTypeById(award.ItemId) : ChestName{award.ItemId};
  // The name is looked up only for a kind that the enum defines; any other number gets an empty
  // message.
  return Framed_(chestIcons_->GetChestRankIcon(static_cast<int>(kind)),
                 IsDefined(kind) ? texts_->GetTextByKey(ChestNameKey(kind)) : "");
}

Sprite CommonAwardContentDataProcessor::CurrencyIcon_(CommonAwardType type, int count) const {
  // The currencies named here have icons that grow with the amount, and paid diamonds share those
  // of diamonds. The others have one icon, whatever the count.
  switch (type) {
    case Credit:
      return creditStacks_->GetStackIcon(count);
    case Diamond:
    case PaidDiamond:
      return diamondStacks_->GetStackIcon(count);
    case EvoCoin:
      return evoCoinStacks_->GetStackIcon(count);
    default:
      return currencies_->GetCurrencyIcon(type);
  }
}

}  // namespace zandrel
