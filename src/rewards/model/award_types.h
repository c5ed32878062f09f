// The families of award types, and the conversions between award types and hero rarities; those of the currencies are
// in app/model/currency_awards.h.
#pragma once

#include "app/model/currency_awards.h"
#include "framework/audio/clips.h"
#include "heroes/model/hero_ids.h"

namespace zandrel {

inline AwardDefine MakeAward(CommonAwardType type, int itemId, int number) {
  return {.AwardType = static_cast<int>(type), .AwardItemID = itemId, .AwardNumber = number};
}

inline bool IsChestAward(CommonAwardType type) {
  return type == CommonAwardType::Chest || type == CommonAwardType::AutoChest;
}

// The sound of gaining a currency; `other` for any other award.
SoundClip CurrencySound(CommonAwardType type, SoundClip other);

struct HeroAwardTypeChecker {
  static bool IsHero(CommonAwardType type);
  static bool HasRarity(CommonAwardType type);  // Every hero award but `Hero` and `DrawHero`.
};

// Both throw std::out_of_range for a value without a counterpart.
struct HeroRarityConverter {
  static HeroRarity GetHeroRarity(CommonAwardType type);
  static CommonAwardType GetAwardType(HeroRarity rarity);
};

}  // namespace zandrel
