// Three currencies have a highest balance. Features ask here before a claim, so that they can warn the player first.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "net/protocols/common/awards.h"

namespace zandrel {

class AccountInfo;
struct GetCurrencyDefineResultPackage;

// Every cap is 0 until the define has been loaded.
class CurrencyDefineProtocolModel {
 public:
  void SetPackage(const GetCurrencyDefineResultPackage& package);
  // The largest int for a currency without a cap.
  int GetMaxCurrency(CurrencyType type) const;

 private:
  int maxMateria_ = 0;
  int maxHonorCoin_ = 0;
  int maxCountryEventCoin_ = 0;
};

struct CurrencyOverLimitResultData {
  bool IsOverLimit = false;
  zandrel::CommonAwardType CommonAwardType = zandrel::CommonAwardType::Materia;  // the one that goes over
};

// A balance that lands exactly on its cap is not over it.
class CurrencyDefineParser {
 public:
  bool CheckCurrencyWillOverLimit(const AwardDefine& award) const;
  // Reports the first of materias, honor coins and country-event coins that would be over after all the awards.
  CurrencyOverLimitResultData CheckCurrencyWllOverLimit(const std::vector<AwardDefine>& awards) const;
  // The text key of the question whether to claim all the same.
  std::string GetCurrencyFullMsg(CommonAwardType type) const;

  // The room left under the cap; negative above it.
  int GetMateriaOverLimitDistance() const { return Room_(CurrencyType::Materia); }
  int GetHonorCoinOverLimitDistance() const { return Room_(CurrencyType::HonorCoin); }
  int GetCountryEventCoinOverLimitDistance() const { return Room_(CurrencyType::CountryEventCoin); }

 private:
  int Room_(CurrencyType type) const;

  Inject<CurrencyDefineProtocolModel> caps_;
  Inject<AccountInfo> account_;
};

}  // namespace zandrel
