/*
 * Checks awards against the caps in the currency package, given what the account already holds.
 * The parser gets both models from one kernel, so changing the account in a test changes its
 * answers.
 */
#include "app/model/currency_caps.h"

#include <gtest/gtest.h>

#include <climits>

#include "app/model/account_info.h"
#include "framework/inject/kernel.h"
#include "net/protocols/account/balances.h"

namespace zandrel {
namespace {

AwardDefine Award(CommonAwardType type, int number) {
  return {.AwardType = static_cast<int>(type), .AwardNumber = number};
}

class CurrencyCaps : public testing::Test {
 protected:
  CurrencyCaps() {
    kernel_.BindEach<AccountInfo, CurrencyDefineProtocolModel, CurrencyDefineParser>();
    kernel_.Get<CurrencyDefineProtocolModel>().SetPackage(
        {.MaxMateria = 10'000, .MaxHonorCoin = 500, .MaxCountryEventCoin = 70});
    // This leaves room for 1,000 materia and 100 honor coins; country event coins start at 0 of
    // 70.
    Account().SetCurrency({.Materias = 9'000, .HonorCoins = 400});
  }

  AccountInfo& Account() { return kernel_.Get<AccountInfo>(); }
  const CurrencyDefineParser& Caps() { return kernel_.Get<CurrencyDefineParser>(); }

  Kernel kernel_;
};

using enum CommonAwardType;

TEST_F(CurrencyCaps, OneAwardMayReachTheCapButNotPassIt) {
  EXPECT_FALSE(Caps().CheckCurrencyWillOverLimit(Award(Materia, 1'000)));
  EXPECT_TRUE(Caps().CheckCurrencyWillOverLimit(Award(Materia, 1'001)));
  EXPECT_TRUE(Caps().CheckCurrencyWillOverLimit(Award(CountryEventCoin, 71)));
  // 400 + INT_MAX doesn't fit an int, and a wrapped negative sum would pass as under the cap.
  // Credit has no cap set here, so the same number is fine.
  EXPECT_TRUE(Caps().CheckCurrencyWillOverLimit(Award(HonorCoin, INT_MAX)));
  EXPECT_FALSE(Caps().CheckCurrencyWillOverLimit(Award(Credit, INT_MAX)));
}

TEST_F(CurrencyCaps, AListIsSummedAndMateriaIsReportedFirst) {
  EXPECT_FALSE(Caps().CheckCurrencyWllOverLimit({Award(Materia, 1'000), Award(HonorCoin, 100)}).IsOverLimit);

  // Neither materia award passes the cap alone, but 9,000 + 600 + 500 = 10,100 does. Honor coins
  // are over too, at 501, and come first in the list, yet materia is reported.
  auto over = Caps().CheckCurrencyWllOverLimit({Award(HonorCoin, 101), Award(Materia, 600), Award(Materia, 500)});
  EXPECT_TRUE(over.IsOverLimit);
  EXPECT_EQ(Caps().GetCurrencyFullMsg(over.CommonAwardType), "FullMateriaDoubleCheck");

  over = Caps().CheckCurrencyWllOverLimit({Award(HonorCoin, INT_MAX), Award(HonorCoin, INT_MAX)});
  EXPECT_EQ(Caps().GetCurrencyFullMsg(over.CommonAwardType), "FullHonorCoinDoubleCheck");
  EXPECT_EQ(Caps().GetCurrencyFullMsg(Credit), "");
}

TEST_F(CurrencyCaps, ABalanceAlreadyAboveItsCapIsOverForAnyList) {
  Account().CurrentHonorCoins = 520;
  // The distance is cap minus balance, 500 - 520, and isn't clamped at 0.
  EXPECT_EQ(Caps().GetHonorCoinOverLimitDistance(), -20);
  EXPECT_EQ(Caps().CheckCurrencyWllOverLimit({Award(Credit, 1)}).CommonAwardType, HonorCoin);
}

}  // namespace
}  // namespace zandrel
