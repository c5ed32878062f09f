/*
 * Checks AccountInfo on its own, without a kernel or server: how it looks up balances by type,
 * reads the bind type from text, lets an override decide the player id, and merges a login into an
 * account.
 */
#include "app/model/account_info.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel {
namespace {

TEST(AccountInfo, EachCurrencyReadsItsOwnBalance) {
  AccountInfo account;
  // Each balance is the number of its CurrencyType.
  account.SetCurrency({.Credits = 2,
                       .Diamonds = 1,
                       .PaidDiamonds = 9,
                       .EventCoins = 5,
                       .Materias = 6,
                       .SkinCoins = 7,
                       .HonorCoins = 8,
                       .Vouchers = 10,
                       .EvoCoins = 11,
                       .EventCoins2 = 12,
                       .CountryEventCoins = 13});
  std::vector<int> balances;
  // Every balance equals its type's number, so a getter reading the wrong field shows at that
  // index. Types 0, 3, 4 and 14 have no balance set and read 0.
  for (int type = 0; type <= 14; ++type)
    balances.push_back(account.GetCurrentCurrency(static_cast<CurrencyType>(type)));
  EXPECT_EQ(balances, (std::vector{0, 1, 2, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}));
}

TEST(AccountInfo, BindTypeNeedsTheExactName) {
  AccountInfo account;
  account.AccountType = "FB";
  EXPECT_EQ(account.GetBindType(), BindAccountType::FB);
  // Case counts, and a number written as text isn't converted.
  for (const char* text : {"fb", "2", "", "Other"}) {
    account.AccountType = text;
    EXPECT_EQ(account.GetBindType(), BindAccountType::None) << text;
  }
}

TEST(AccountInfo, PlayerIdHonoursTheOverride) {
  AccountInfo account;
  EXPECT_FALSE(account.IsPlayerExist());
  // "-1" stands for no player, as a fresh account's id does; the override below wins over it.
  account.SetPlayerId("-1");
  EXPECT_FALSE(account.IsPlayerExist());
  account.LoginWithSpecificAccountPlayerID({true, "other"});
  EXPECT_EQ(account.PlayerId(), "other");
  EXPECT_TRUE(account.IsPlayerExist());
}

TEST(AccountInfo, PasteTakesTheLoginButKeepsTheProfile) {
  AccountInfo login;
  login.LoginWithSpecificAccountPlayerID({true, "other"});
  login.Name = "Stale";
  login.CurrentVouchers = 4;
  login.EnableAd = true;

  AccountInfo account;
  account.Name = "Ada";
  // The id comes from the login's override, and "Stale" doesn't replace "Ada".
  account.PasteAccountValue(login);
  EXPECT_EQ(account.PlayerId(), "other");
  EXPECT_EQ(account.Name, "Ada");
  EXPECT_EQ(account.CurrentVouchers, 4);
  EXPECT_TRUE(account.EnableAd);
}

}  // namespace
}  // namespace zandrel
