// The player's balances and their caps.
#pragma once

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

using GetPlayerCurrencyPackage = PlayerRequest;
struct GetPlayerCurrencyResultPackage {
  // The type is written with its namespace because the member has the same name: once it is
  // declared, plain `Currency` inside this struct means the member.
  zandrel::Currency Currency;
  RECORD(Currency)
};
using GetPlayerCurrencyCommand =
    Command<"GetPlayerCurrency", Server::App, GetPlayerCurrencyPackage, GetPlayerCurrencyResultPackage>;

using GetCurrencyDefinePackage = PlayerRequest;
// Caps for three of the eleven balances in `Currency`; the other eight have no field here. A cap
// reads 0 until an answer fills it in.
struct GetCurrencyDefineResultPackage {
  int MaxMateria = 0;
  int MaxHonorCoin = 0;
  int MaxCountryEventCoin = 0;
  RECORD(MaxMateria, MaxHonorCoin, MaxCountryEventCoin)
};
using GetCurrencyDefineCommand =
    Command<"GetCurrencyDefine", Server::App, GetCurrencyDefinePackage, GetCurrencyDefineResultPackage>;

}  // namespace zandrel
