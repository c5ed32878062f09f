// The runes that a stronghold deck of the guild war draws and chooses from.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct RunesRequest {
  std::string PlayerID;
  int DeckID = 0;
  RECORD(PlayerID, DeckID)
};

using GetStrongholdDeckRunesPackage = RunesRequest;
struct GetStrongholdDeckRunesResultPackage {
  int Result = 0;
  std::vector<RuneDefine> Runes;
  GoodsPayment Payment;  // the price of a refresh
  RECORD(Result, Runes, Payment)
};
using GetStrongholdDeckRunesCommand =
    Command<"GetStrongholdDeckRunes", Server::App, GetStrongholdDeckRunesPackage, GetStrongholdDeckRunesResultPackage>;

// The price of a refresh. `DeckID` is always sent as 0.
using GetStrongholdDeckRunesPaymentPackage = RunesRequest;
struct GetStrongholdDeckRunesPaymentResultPackage {
  int Result = 0;
  GoodsPayment Payment;
  RECORD(Result, Payment)
};
using GetStrongholdDeckRunesPaymentCommand =
    Command<"GetStrongholdDeckRunesPayment", Server::App, GetStrongholdDeckRunesPaymentPackage,
            GetStrongholdDeckRunesPaymentResultPackage>;

using RefreshStrongholdDeckRunesPackage = RunesRequest;
using RefreshStrongholdDeckRunesResultPackage = GetStrongholdDeckRunesResultPackage;
using RefreshStrongholdDeckRunesCommand =
    Command<"RefreshStrongholdDeckRunes", Server::App, RefreshStrongholdDeckRunesPackage,
            RefreshStrongholdDeckRunesResultPackage>;

struct SelectStrongholdDeckRunePackage {
  std::string PlayerID;
  int DeckID = 0;
  int SlotID = 0;  // the index of the chosen rune
  RECORD(PlayerID, DeckID, SlotID)
};
using SelectStrongholdDeckRuneResultPackage = ResultAnswer;
using SelectStrongholdDeckRuneCommand = Command<"SelectStrongholdDeckRune", Server::App,
                                                SelectStrongholdDeckRunePackage, SelectStrongholdDeckRuneResultPackage>;

}  // namespace zandrel
