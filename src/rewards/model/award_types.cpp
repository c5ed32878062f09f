#include "rewards/model/award_types.h"

#include <stdexcept>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/text/format.h"

namespace zandrel {

SoundClip CurrencySound(CommonAwardType type, SoundClip other) {
  using enum CommonAwardType;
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

struct CurrencyNames {
  CommonAwardType Award;
  CurrencyType Currency;
  FlyingResourceType Flying;
};

constexpr CurrencyNames kCurrencies[] = {
    {CommonAwardType::Credit, CurrencyType::Credit, FlyingResourceType::Credit},
    {CommonAwardType::Diamond, CurrencyType::Diamond, FlyingResourceType::Diamond},
    {CommonAwardType::EventCoin, CurrencyType::EventCoin, FlyingResourceType::EventCoin},
    {CommonAwardType::Materia, CurrencyType::Materia, FlyingResourceType::Materia},
    {CommonAwardType::SkinCoin, CurrencyType::SkinCoin, FlyingResourceType::SkinCoin},
    {CommonAwardType::HonorCoin, CurrencyType::HonorCoin, FlyingResourceType::HonorCoin},
    {CommonAwardType::PaidDiamond, CurrencyType::Diamond, FlyingResourceType::Diamond},
    {CommonAwardType::Voucher, CurrencyType::Voucher, FlyingResourceType::Voucher},
    {CommonAwardType::EvoCoin, CurrencyType::EvoCoin, FlyingResourceType::EvoCoin},
    {CommonAwardType::EventCoin2, CurrencyType::EventCoin2, FlyingResourceType::EventCoin2},
    {CommonAwardType::CountryEventCoin, CurrencyType::CountryEventCoin, FlyingResourceType::CountryEventCoin},
};

struct RarityAwards {
  HeroRarity Rarity;
  CommonAwardType Hero;
  CommonAwardType AllHero;
};

constexpr RarityAwards kRarities[] = {
    {HeroRarity::Normal, CommonAwardType::NormalHero, CommonAwardType::AllNormalHero},
    {HeroRarity::Rarity, CommonAwardType::RarityHero, CommonAwardType::AllRarityHero},
    {HeroRarity::Epic, CommonAwardType::EpicHero, CommonAwardType::AllEpicHero},
    {HeroRarity::Legend, CommonAwardType::LegendHero, CommonAwardType::AllLegendHero},
};

const CurrencyNames* FindCurrency(CommonAwardType type) { return FindBy(kCurrencies, &CurrencyNames::Award, type); }

const RarityAwards* FindRarity(CommonAwardType type) {
  const RarityAwards* row = FindBy(kRarities, &RarityAwards::Hero, type);
  return row ? row : FindBy(kRarities, &RarityAwards::AllHero, type);
}

}  // namespace

bool CurrencyRewardTypeChecker::IsCurrencyReward(CommonAwardType type) { return FindCurrency(type) != nullptr; }

bool HeroAwardTypeChecker::IsHero(CommonAwardType type) {
  return type == CommonAwardType::Hero || type == CommonAwardType::DrawHero || HasRarity(type);
}

bool HeroAwardTypeChecker::HasRarity(CommonAwardType type) { return FindRarity(type) != nullptr; }

CurrencyType CurrencyTypeConverter::ConvertToCurrencyType(CommonAwardType type) {
  if (const CurrencyNames* row = FindCurrency(type)) return row->Currency;
  Log(LogLevelEnum::Fatal, "Error convert CommonAwardType to CurrencyType");
  return CurrencyType::Credit;
}

FlyingResourceType CurrencyTypeConverter::ConvertToFlyingResourceType(CommonAwardType type) {
  if (const CurrencyNames* row = FindCurrency(type)) return row->Flying;
  Log(LogLevelEnum::Fatal, "Error convert CommonAwardType to FlyingResourceType");
  return FlyingResourceType::Credit;
}

CommonAwardType CurrencyTypeConverter::ConvertToCommonAwardType(CurrencyType type) {
  if (type == CurrencyType::PaidDiamond) return CommonAwardType::PaidDiamond;
  if (const CurrencyNames* row = FindBy(kCurrencies, &CurrencyNames::Currency, type)) return row->Award;
  Log(LogLevelEnum::Fatal, "Error convert CurrencyType to CommonAwardType");
  return CommonAwardType::Credit;
}

HeroRarity HeroRarityConverter::GetHeroRarity(CommonAwardType type) {
  if (const RarityAwards* row = FindRarity(type)) return row->Rarity;
  throw std::out_of_range(Format("type: {0} has no hero rarity", type));
}

CommonAwardType HeroRarityConverter::GetAwardType(HeroRarity rarity) { return At(kRarities, rarity).Hero; }

}  // namespace zandrel
