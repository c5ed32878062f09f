// The families of award types, and the conversions between award types, currencies and hero rarities.
#pragma once

#include "framework/audio/clips.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

// What can fly into a counter of the lobby.
enum class FlyingResourceType {
  Credit,
  Diamond,
  Flag,
  Trophy,
  Materia,
  Star,
  QuestPoint,
  HonorCoin,
  SkinCoin,
  EventCoin,
  Voucher,
  EvoCoin,
  EventCoin2,
  CountryEventCoin,
};
ENUM_NAMES(FlyingResourceType, Credit, Diamond, Flag, Trophy, Materia, Star, QuestPoint, HonorCoin, SkinCoin, EventCoin,
           Voucher, EvoCoin, EventCoin2, CountryEventCoin)

inline AwardDefine MakeAward(CommonAwardType type, int itemId, int number) {
  return {.AwardType = static_cast<int>(type), .AwardItemID = itemId, .AwardNumber = number};
}

inline bool IsChestAward(CommonAwardType type) {
  return type == CommonAwardType::Chest || type == CommonAwardType::AutoChest;
}

struct CurrencyRewardTypeChecker {
  static bool IsCurrencyReward(CommonAwardType type);
  static bool IsCurrencyReward(const AwardDefine& award) { return IsCurrencyReward(award.Type()); }
};

// The sound of gaining a currency; `other` for any other award.
SoundClip CurrencySound(CommonAwardType type, SoundClip other);

struct HeroAwardTypeChecker {
  static bool IsHero(CommonAwardType type);
  static bool HasRarity(CommonAwardType type);  // Every hero award but `Hero` and `DrawHero`.
};

// What is no currency is logged and taken for credits. Paid diamonds are paid into, and fly as, diamonds.
struct CurrencyTypeConverter {
  static CurrencyType ConvertToCurrencyType(CommonAwardType type);
  static FlyingResourceType ConvertToFlyingResourceType(CommonAwardType type);
  static CommonAwardType ConvertToCommonAwardType(CurrencyType type);
};

// Both throw std::out_of_range for a value without a counterpart.
struct HeroRarityConverter {
  static HeroRarity GetHeroRarity(CommonAwardType type);
  static CommonAwardType GetAwardType(HeroRarity rarity);
};

}  // namespace zandrel
