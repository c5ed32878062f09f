/*
 * Translates between award types, currencies and flying resources through one table, each row
 * tying the three together. Awards are looked up by their own column, which also decides whether
 * an award is a currency at all, and the way back searches the currency column. Asking the checker
 * first spares a caller the converters' fatal log entry.
 */
#include "app/model/currency_awards.h"

#include "engine/base/checked.h"
#include "engine/base/log.h"

namespace zandrel {
namespace {

struct CurrencyNames {
  CommonAwardType Award;
  CurrencyType Currency;
  FlyingResourceType Flying;
};

// Diamond stands in the currency column twice, so the plain Diamond row is kept ahead of the
// PaidDiamond one for a search by currency that stops at its first match.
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

// Null means that the award is no currency. Otherwise the pointer is into the constant table and
// stays valid.
const CurrencyNames* FindCurrency(CommonAwardType type) { return FindBy(kCurrencies, &CurrencyNames::Award, type); }

}  // namespace

bool CurrencyRewardTypeChecker::IsCurrencyReward(CommonAwardType type) { return FindCurrency(type) != nullptr; }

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
  // No row has PaidDiamond as its currency, so without this line it would be logged and become
  // Credit. The round trip isn't exact: a PaidDiamond award converts to Diamond, and Diamond
  // doesn't lead back to it.
  if (type == CurrencyType::PaidDiamond) return CommonAwardType::PaidDiamond;
  if (const CurrencyNames* row = FindBy(kCurrencies, &CurrencyNames::Currency, type)) return row->Award;
  Log(LogLevelEnum::Fatal, "Error convert CurrencyType to CommonAwardType");
  return CommonAwardType::Credit;
}

}  // namespace zandrel
