// What the server keeps beside a main deck's heroes: its name and its lock.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The name of a deck that was never renamed, and the key of the text that stands for it.
inline constexpr const char* kDefaultDeckName = "DefaultDeckName_1";

// Holds no heroes; those come from GetDeck under the same DeckID. DeckName can be
// kDefaultDeckName, which is a text key and has to be looked up before it is shown.
struct DeckState {
  int DeckID = 0;
  std::string DeckName;
  bool Locked = false;
  RECORD(DeckID, DeckName, Locked)
};
using GetPlayerDeckStatesPackage = PlayerRequest;
struct GetPlayerDeckStatesResultPackage {
  std::vector<DeckState> DeckStates;
  RECORD(DeckStates)
};
using GetPlayerDeckStatesCommand =
    Command<"GetPlayerDeckStates", Server::App, GetPlayerDeckStatesPackage, GetPlayerDeckStatesResultPackage>;

// Prices come apart from the locks, so offering a locked deck means matching this list with the
// DeckStates by DeckID.
struct UnlockDeckPriceDefine {
  int DeckID = 0;
  GoodsPayment UnlockPrice;
  RECORD(DeckID, UnlockPrice)
};
using GetUnlockDeckPriceDefinePacket = PlayerRequest;
struct GetUnlockDeckPriceDefineResultPacket {
  std::vector<UnlockDeckPriceDefine> PriceDefines;
  RECORD(PriceDefines)
};
using GetUnlockDeckPriceDefineCommand = Command<"GetUnlockDeckPriceDefine", Server::App, GetUnlockDeckPriceDefinePacket,
                                                GetUnlockDeckPriceDefineResultPacket>;

struct ModifyDeckNamePackage {
  std::string PlayerID;
  int DeckID = 0;
  std::string DeckName;
  RECORD(PlayerID, DeckID, DeckName)
};
// Brings a name back beside the code. A refused name is kBadName (13) of DeckEditResult in
// decks.h.
struct ModifyDeckNameResultPackage {
  int Result = 0;
  std::string DeckName;
  RECORD(Result, DeckName)
};
using ModifyDeckNameCommand =
    Command<"ModifyDeckName", Server::App, ModifyDeckNamePackage, ModifyDeckNameResultPackage>;

// Sends no price, only the deck. The refusals are in DeckEditResult: kNotNextToUnlock (14) for a
// deck out of turn and kTooFewDiamonds (15) for a player who can't pay.
struct UnlockDeckPackage {
  std::string PlayerID;
  int DeckID = 0;
  RECORD(PlayerID, DeckID)
};
using UnlockDeckResultPackage = ResultAnswer;
using UnlockDeckCommand = Command<"UnlockDeck", Server::App, UnlockDeckPackage, UnlockDeckResultPackage>;

}  // namespace zandrel
