// The currencies, a price in one of them, and the player's balances.
#pragma once

#include "framework/records/record.h"

namespace zandrel {

// What a price is paid in. `USD` is real money, `Ad` a watched ad.
enum class CurrencyType {
  USD = 0,
  Diamond = 1,
  Credit = 2,
  Ad = 3,
  Free = 4,
  EventCoin = 5,
  Materia = 6,
  SkinCoin = 7,
  HonorCoin = 8,
  PaidDiamond = 9,
  Voucher = 10,
  EvoCoin = 11,
  EventCoin2 = 12,
  CountryEventCoin = 13,
};
ENUM_NAMES(CurrencyType, USD, Diamond, Credit, Ad, Free, EventCoin, Materia, SkinCoin, HonorCoin, PaidDiamond, Voucher,
           EvoCoin, EventCoin2, CountryEventCoin)

struct GoodsPayment {
  CurrencyType PaymentType = CurrencyType::USD;
  float Price = 0.0f;
  RECORD(PaymentType, Price)
};

struct Currency {
  int Credits = 0;
  int Diamonds = 0;
  int PaidDiamonds = 0;
  int EventCoins = 0;
  int Materias = 0;
  int SkinCoins = 0;
  int HonorCoins = 0;
  int Vouchers = 0;
  int EvoCoins = 0;
  int EventCoins2 = 0;
  int CountryEventCoins = 0;
  RECORD(Credits, Diamonds, PaidDiamonds, EventCoins, Materias, SkinCoins, HonorCoins, Vouchers, EvoCoins, EventCoins2,
         CountryEventCoins)
};

}  // namespace zandrel
