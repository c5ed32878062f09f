/*
 * Tells whether awards would push a capped balance over its limit. The model holds the caps that
 * SetPackage copies in, and the parser subtracts the current balance from them at each question,
 * so nothing needs refreshing when a balance changes. One table ties each capped award to its
 * currency and warning key, and its order decides which overflow is reported.
 */
#include "app/model/currency_caps.h"

#include <algorithm>
#include <climits>

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "net/protocols/account/balances.h"

namespace zandrel {
namespace {

struct CappedCurrency {
  CommonAwardType Award;
  CurrencyType Currency;
  const char* WarningKey;
};

// A currency added here needs its case in GetMaxCurrency too, or its cap would be INT_MAX.
constexpr CappedCurrency kCappedCurrencies[] = {
    {CommonAwardType::Materia, CurrencyType::Materia, "FullMateriaDoubleCheck"},
    {CommonAwardType::HonorCoin, CurrencyType::HonorCoin, "FullHonorCoinDoubleCheck"},
    {CommonAwardType::CountryEventCoin, CurrencyType::CountryEventCoin, "CountryEventCoinDoubleCheck"},
};

const CappedCurrency* FindCapped(CommonAwardType type) {
  const auto found = std::ranges::find(kCappedCurrencies, type, &CappedCurrency::Award);
  return found != std::end(kCappedCurrencies) ? found : nullptr;
}

}  // namespace

void CurrencyDefineProtocolModel::SetPackage(const GetCurrencyDefineResultPackage& package) {
  maxMateria_ = package.MaxMateria;
  maxHonorCoin_ = package.MaxHonorCoin;
  maxCountryEventCoin_ = package.MaxCountryEventCoin;
}

int CurrencyDefineProtocolModel::GetMaxCurrency(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Materia:
      return maxMateria_;
    case CurrencyType::HonorCoin:
      return maxHonorCoin_;
    case CurrencyType::CountryEventCoin:
      return maxCountryEventCoin_;
    default:
      return INT_MAX;
  }
}

bool CurrencyDefineParser::CheckCurrencyWillOverLimit(const AwardDefine& award) const {
  const CappedCurrency* capped = FindCapped(award.Type());
  // An uncapped award is never over. With a cap of 100 and a balance of 90, an award of 10 passes
  // and 11 is over.
  return capped && award.AwardNumber > Room_(capped->Currency);
}

CurrencyOverLimitResultData CurrencyDefineParser::CheckCurrencyWllOverLimit(
    const std::vector<AwardDefine>& awards) const {
  for (const CappedCurrency& capped : kCappedCurrencies) {
    // Awards of one type are summed before the comparison: with room for 10, two awards of 6 are
    // over though each alone would fit. The sum is 64-bit, so that large awards can't overflow it.
    int64_t granted = 0;
    for (const AwardDefine& award : awards) {
      if (award.Type() == capped.Award) granted += award.AwardNumber;
    }
    if (granted > Room_(capped.Currency)) return {true, capped.Award};
  }
  return {};
}

std::string CurrencyDefineParser::GetCurrencyFullMsg(CommonAwardType type) const {
  if (const CappedCurrency* capped = FindCapped(type)) return capped->WarningKey;
  // An uncapped type has no warning, so callers get an empty key after the log entry.
  LogError(Format("GetCurrencyFullMsg Failed, Can Not Find CommonAwardType : {0}", type));
  return {};
}

int CurrencyDefineParser::Room_(CurrencyType type) const {
  // Widened before subtracting, since INT_MAX less a negative balance would overflow an int; the
  // clamp then makes the narrowing exact.
  const int64_t room = int64_t{caps_->GetMaxCurrency(type)} - account_->GetCurrentCurrency(type);
  return static_cast<int>(std::clamp<int64_t>(room, INT_MIN, INT_MAX));
}

}  // namespace zandrel
