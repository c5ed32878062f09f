// The evolution store, which buys heroes and sells goods.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The store trades in two directions, each with its own definitions and its own list of slot
// states. GetEvolveStoreDefine gives the terms, and GetEvolveStoreState says which goods each slot
// holds now and whether it is available. Buying and selling both send a SlotRequest. Those calls
// and the manual refresh all answer with a new EvolveStoreState, so the caller can replace the one
// it holds.
struct SellSlotDefine {
  int GoodsID = 0;
  int HeroID = 0;
  int HeroAmount = 0;
  AwardDefine MaxLvPrice;  // what a hero at its highest level sells for
  AwardDefine NotMaxLvPrice;
  bool IsSpecialDeal = false;
  RECORD(GoodsID, HeroID, HeroAmount, MaxLvPrice, NotMaxLvPrice, IsSpecialDeal)
};

// The reverse of SellSlotDefine: here the player gives a GoodsPayment and gets an award, while
// there the player gives heroes and the award is the price.
struct PurchaseSlotDefine {
  int GoodsID = 0;
  AwardDefine Goods;
  GoodsPayment Price;
  bool IsSpecialDeal = false;
  RECORD(GoodsID, Goods, Price, IsSpecialDeal)
};

using GetEvolveStoreDefinePackage = PlayerRequest;
struct GetEvolveStoreDefineResultPackage {
  std::vector<SellSlotDefine> SellSlots;
  std::vector<PurchaseSlotDefine> PurchaseSlots;
  RECORD(SellSlots, PurchaseSlots)
};
using GetEvolveStoreDefineCommand =
    Command<"GetEvolveStoreDefine", Server::App, GetEvolveStoreDefinePackage, GetEvolveStoreDefineResultPackage>;

// Limit and RemainCount are sent side by side, so the reader needn't count refreshes itself.
// CanRefreshByAD is separate from the Price.
struct ManualRefreshState {
  int Limit = 0;
  int RemainCount = 0;
  GoodsPayment Price;
  bool CanRefreshByAD = false;
  RECORD(Limit, RemainCount, Price, CanRefreshByAD)
};

// Used for both directions. The entry doesn't say which it belongs to, so its GoodsID has to be
// looked up in SellSlots or PurchaseSlots according to the list it came from.
struct EvolveStoreSlotState {
  int SlotID = 0;
  int GoodsID = 0;
  bool IsAvailable = false;
  RECORD(SlotID, GoodsID, IsAvailable)
};

struct EvolveStoreState {
  std::string NextResetTime;
  // The namespace is needed because the member's name hides the type of the same name.
  zandrel::ManualRefreshState ManualRefreshState;
  std::vector<EvolveStoreSlotState> SellStates;
  std::vector<EvolveStoreSlotState> PurchaseStates;
  RECORD(NextResetTime, ManualRefreshState, SellStates, PurchaseStates)
};

using GetEvolveStoreStatePackage = PlayerRequest;
// Also the answer to ManualRefreshEvolveStore, so a change to these fields reaches both calls.
struct GetEvolveStoreStateResultPackage {
  int Result = 0;
  EvolveStoreState State;
  RECORD(Result, State)
};
using GetEvolveStoreStateCommand =
    Command<"GetEvolveStoreState", Server::App, GetEvolveStoreStatePackage, GetEvolveStoreStateResultPackage>;

struct ManualRefreshEvolveStorePackage {
  std::string PlayerID;
  // Starts false; a refresh by ad has to be asked for explicitly.
  bool RefreshByAD = false;
  RECORD(PlayerID, RefreshByAD)
};
// These codes arrive in the `Result` of GetEvolveStoreStateResultPackage, which the refresh
// borrows as its answer.
struct ManualRefreshEvolveStoreResult {
  static constexpr int kNotEnoughDiamonds = -4;
  static constexpr int kNoRefreshLeft = -5;
};
using ManualRefreshEvolveStoreResultPackage = GetEvolveStoreStateResultPackage;
using ManualRefreshEvolveStoreCommand = Command<"ManualRefreshEvolveStore", Server::App,
                                                ManualRefreshEvolveStorePackage, ManualRefreshEvolveStoreResultPackage>;

using PurchaseEvolveStoreItemPackage = SlotRequest;
// Shared by buying and selling. For a sale, Awards is what the player receives for the heroes.
struct PurchaseEvolveStoreItemResultPackage {
  int Result = 0;
  std::vector<PurchasePackDefine> Awards;
  EvolveStoreState State;
  RECORD(Result, Awards, State)
};
using PurchaseEvolveStoreItemCommand = Command<"PurchaseEvolveStoreItem", Server::App, PurchaseEvolveStoreItemPackage,
                                               PurchaseEvolveStoreItemResultPackage>;

using SellEvolveStoreItemPackage = SlotRequest;
using SellEvolveStoreItemResultPackage = PurchaseEvolveStoreItemResultPackage;
using SellEvolveStoreItemCommand =
    Command<"SellEvolveStoreItem", Server::App, SellEvolveStoreItemPackage, SellEvolveStoreItemResultPackage>;

}  // namespace zandrel
