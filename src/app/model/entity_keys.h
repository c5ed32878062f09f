// The keys of the player's own entities that writes spend or change, as `UnheardWrites` knows them.
#pragma once

#include <string>

#include "net/protocols/common/currency.h"

namespace zandrel {

// A balance, of a currency's number: "balance/2" for the credits. Diamonds bought and given are one balance.
inline std::string BalanceKey(CurrencyType type) {
  return "balance/" +
         std::to_string(static_cast<int>(type == CurrencyType::PaidDiamond ? CurrencyType::Diamond : type));
}

// Whether a price in `type` spends a balance of the player's: money, an advert and nothing spend none.
inline bool IsBalance(CurrencyType type) {
  return type != CurrencyType::USD && type != CurrencyType::Ad && type != CurrencyType::Free;
}

// A hero of the player's, by its id: its level, its evolution, its cards.
inline std::string HeroKey(int heroId) { return "hero/" + std::to_string(heroId); }

}  // namespace zandrel
