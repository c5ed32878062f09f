// The lobby's chest slots and the end of the chest accelerator, as the server last told them.
#pragma once

#include <vector>

#include "framework/time/date_time.h"
#include "net/protocols/store/chest_slots.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

constexpr int kChestSlotCount = 4;

enum class ChestState { Null, HasChest, CountDown, Claim, Reserved };

// What the chest's dialog is opened for.
enum class ChestInfoType { None, Purchase, UnlockChest, ClaimOpenChest, ClaimSecondChest, CanClaim, ReservedChest };

inline bool HoldsChest(const ChestSlotsInfo& slot) { return slot.ChestDefine.ArenaRank != 0; }

// The price of not waiting falls with the time that is left, and is never above the whole price, however long a clock
// says is left. The server charges by the same rule.
int GetRemainingChestFee(int remainSeconds, int totalSeconds, int totalFee);

class GetChestSlotInfoModel {
 public:
  // The seconds left that the server counts are whole, and were counted as its answer set out.
  static constexpr double kClocksAgreeSeconds = 2;

  static constexpr bool kAutoBind = true;

  // Turns down a slot that isn't one of the row's.
  void SetPackage(const GetChestSlotInfoResultPackage& package);
  void SetPackage(const GetChestAcceleratorDateResultPackage& package);

  const std::vector<ChestSlotsInfo>& GetChestSlotsList() const { return chestSlots_; }
  // When a started chest may be claimed, on the game clock: its unlock time where the server's clock and the game's
  // agree, and otherwise as many seconds after the server's answer as it counted left, whichever of the two runs
  // ahead, since the server charges and opens by its own count. One that it counted done may be claimed at once; a
  // slot that names only its unlock time, at that time.
  DateTime GetOpenDateTime(const ChestSlotsInfo& slot) const;
  bool HasReservedChest() const;
  int RemainChestAccelerateSec(DateTime serverTime) const;

  // What the client knows before the server confirms it.
  void RemoveClaimedSlots(int slotId);
  void UpdateReservedChest(int slotId);

 private:
  Inject<GameDateTimeRegulator> clock_;
  std::vector<ChestSlotsInfo> chestSlots_;
  DateTime answeredAt_;
  DateTime chestAccelerateTime_;
};

class GetChestSlotInfoQueueCommand : public StoreStep<GetChestSlotInfoCommand, GetChestSlotInfoModel> {};
class GetChestAcceleratorDateQueueCommand : public StoreStep<GetChestAcceleratorDateCommand, GetChestSlotInfoModel> {};

}  // namespace zandrel
