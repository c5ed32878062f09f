// The lobby's chest slots: starting a chest's timer, queueing the next, and claiming.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct ChestInfoAwards {
  int AwardType = 0;  // a CommonAwardType
  int AwardID = 0;
  RECORD(AwardType, AwardID)
};

struct ChestInfo {
  int ChestID = 0;
  int ArenaRank = 0;  // 0: the slot holds no chest
  int ChestType = 0;  // a ChestName
  int OpenWaitingSeconds = 0;
  int ConsumeDiamond = 0;
  std::vector<ChestInfoAwards> Awards;
  RECORD(ChestID, ArenaRank, ChestType, OpenWaitingSeconds, ConsumeDiamond, Awards)
};

struct ChestSlotsInfo {
  int SlotID = 0;
  ChestInfo ChestDefine;
  bool Open = false;
  bool IsLocked = false;
  bool IsReservation = false;
  int RemainSeconds = 0;
  std::string UnlockTime;
  RECORD(SlotID, ChestDefine, Open, IsLocked, IsReservation, RemainSeconds, UnlockTime)
};

using GetChestSlotInfoPackage = PlayerRequest;
struct GetChestSlotInfoResultPackage {
  std::string PlayerID;
  std::vector<ChestSlotsInfo> ChestSlots;
  RECORD(PlayerID, ChestSlots)
};
using GetChestSlotInfoCommand =
    Command<"GetChestSlotInfo", Server::App, GetChestSlotInfoPackage, GetChestSlotInfoResultPackage>;

// Starts the chest's timer.
using OpenChestPackage = SlotRequest;
struct OpenChestResultPackage {
  std::string PlayerID;
  int SlotID = 0;
  int Result = 0;
  RECORD(PlayerID, SlotID, Result)
};
using OpenChestCommand = Command<"OpenChest", Server::App, OpenChestPackage, OpenChestResultPackage>;

// Queues the chest to start when the running one is done.
using ReserveChestPackage = SlotRequest;
using ReserveChestResultPackage = ResultAnswer;
using ReserveChestCommand = Command<"ReserveChest", Server::App, ReserveChestPackage, ReserveChestResultPackage>;

struct ClaimChestPackage {
  std::string PlayerID;
  int SlotID = 0;
  bool OpenLockedChest = false;  // pay diamonds instead of waiting
  RECORD(PlayerID, SlotID, OpenLockedChest)
};
// With `OpenLockedChest`, any `Result` but these two is not enough diamonds.
struct ClaimChestResult {
  static constexpr int kNotEnoughDiamonds = 2;
  static constexpr int kUnknownFailure = 3;
};
struct ClaimChestResultPackage {
  std::string PlayerID;
  int SlotID = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  int Result = 0;  // `ClaimChestResult`
  RECORD(PlayerID, SlotID, AppliedAwards, Result)
};
using ClaimChestCommand = Command<"ClaimChest", Server::App, ClaimChestPackage, ClaimChestResultPackage>;

// Sent once a rewarded ad has been watched to its end.
using ClaimChestWithAdPackage = SlotRequest;
using ClaimChestWithAdResultPackage = AppliedAwardsAnswer;
using ClaimChestWithAdCommand =
    Command<"ClaimChestWithAd", Server::App, ClaimChestWithAdPackage, ClaimChestWithAdResultPackage>;

using GetChestAcceleratorDatePackage = PlayerRequest;
struct GetChestAcceleratorDateResultPackage {
  std::string PlayerID;
  std::string EndDate;
  RECORD(PlayerID, EndDate)
};
using GetChestAcceleratorDateCommand = Command<"GetChestAcceleratorDate", Server::App, GetChestAcceleratorDatePackage,
                                               GetChestAcceleratorDateResultPackage>;

}  // namespace zandrel
