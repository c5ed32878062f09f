/*
 * Sorts award types into families: the sound of each currency, and the rarity of each hero award.
 * The rarity checks and conversions all rest on one table, searched by award type in one direction
 * and indexed by rarity in the other.
 */
#include "rewards/model/award_types.h"

#include <stdexcept>

#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel {

SoundClip CurrencySound(CommonAwardType type, SoundClip other) {
  using enum CommonAwardType;
  // The caller chooses what an unlisted type sounds like, so a currency without a case here also
  // gets `other`.
  switch (type) {
    case Credit:
      return SoundClip::GetCoin;
    case Diamond:
    case PaidDiamond:
      return SoundClip::GetDiamond;
    case EventCoin:
    case EventCoin2:
    case CountryEventCoin:
      return SoundClip::GetEventCoin;
    case Materia:
      return SoundClip::GetMateria;
    case SkinCoin:
      return SoundClip::GetSkinCoin;
    case HonorCoin:
      return SoundClip::GetHonorCoin;
    default:
      return other;
  }
}
namespace {

// A rarity with the two award types that carry it.
struct RarityAwards {
  HeroRarity Rarity;
  CommonAwardType Hero;
  CommonAwardType AllHero;
};

// The rows must keep the order of HeroRarity, because GetAwardType uses the rarity as a position.
// FindRarity searches and would work in any order.
constexpr RarityAwards kRarities[] = {
    {HeroRarity::Normal, CommonAwardType::NormalHero, CommonAwardType::AllNormalHero},
    {HeroRarity::Rarity, CommonAwardType::RarityHero, CommonAwardType::AllRarityHero},
    {HeroRarity::Epic, CommonAwardType::EpicHero, CommonAwardType::AllEpicHero},
    {HeroRarity::Legend, CommonAwardType::LegendHero, CommonAwardType::AllLegendHero},
};

// Returns null for a type in neither column, such as Hero or DrawHero. AllEpicHero misses in the
// first search and finds the Epic row in the second.
const RarityAwards* FindRarity(CommonAwardType type) {
  const RarityAwards* row = FindBy(kRarities, &RarityAwards::Hero, type);
  return row ? row : FindBy(kRarities, &RarityAwards::AllHero, type);
}

}  // namespace

bool HeroAwardTypeChecker::IsHero(CommonAwardType type) {
  // Hero and DrawHero are named one by one because they have no row in the table.
  return type == CommonAwardType::Hero || type == CommonAwardType::DrawHero || HasRarity(type);
}

bool HeroAwardTypeChecker::HasRarity(CommonAwardType type) { return FindRarity(type) != nullptr; }

HeroRarity HeroRarityConverter::GetHeroRarity(CommonAwardType type) {
  if (const RarityAwards* row = FindRarity(type)) return row->Rarity;
  throw std::out_of_range(Format("type: {0} has no hero rarity", type));
}

// Going to a rarity and back can change the type: AllEpicHero gives Epic, and Epic gives EpicHero.
CommonAwardType HeroRarityConverter::GetAwardType(HeroRarity rarity) { return At(kRarities, rarity).Hero; }

}  // namespace zandrel
