/*
 * Keeps the last chest slot answer together with the server time at which it was stored, and works
 * out opening times from the two. The answer's remaining seconds mean something only beside that
 * time, so both are replaced together. The accelerator's end comes in an answer of its own and
 * leaves the slots untouched.
 */
#include "rewards/model/chest_slots.h"

#include <algorithm>
#include <cmath>

#include "app/model/game_clock.h"
#include "app/model/server_dates.h"
#include "engine/base/checked.h"
#include "net/answer_checks.h"

namespace zandrel {

int GetRemainingChestFee(int remainSeconds, int totalSeconds, int totalFee) {
  if (remainSeconds <= 0 || totalSeconds <= 0) return 0;
  // Rounds up: 1 second of 3600 at a fee of 50 gives about 0.014, charged as 1. With 7200 seconds
  // left the product is 100, held to 50.
  return std::min(totalFee, ToInt(std::ceil(static_cast<float>(remainSeconds) / static_cast<float>(totalSeconds) *
                                            static_cast<float>(totalFee))));
}

void GetChestSlotInfoModel::SetPackage(const GetChestSlotInfoResultPackage& package) {
  for (const ChestSlotsInfo& slot : package.ChestSlots) CheckAnswerIndex(slot.SlotID, kChestSlotCount, "SlotID");
  chestSlots_ = package.ChestSlots;
  answeredAt_ = clock_->GetAccuracyServerTime();
}

DateTime GetChestSlotInfoModel::GetOpenDateTime(const ChestSlotsInfo& slot) const {
  const DateTime unlockTime = clock_->ConvertTextToDateTime(slot.UnlockTime);
  if (slot.RemainSeconds <= 0) return slot.IsLocked ? unlockTime : std::min(unlockTime, answeredAt_);
  const DateTime counted = answeredAt_.AddClamped(TimeSpan::FromSeconds(slot.RemainSeconds));
  // With the answer at 12:00:00 and an unlock time of 12:10:00, 599 seconds left count to 12:09:59
  // and the unlock time stands; 500 seconds left give 12:08:20 instead.
  const bool clocksAgree = std::abs((counted - unlockTime).TotalSeconds()) <= kClocksAgreeSeconds;
  return clocksAgree ? unlockTime : counted;
}

void GetChestSlotInfoModel::SetPackage(const GetChestAcceleratorDateResultPackage& package) {
  chestAccelerateTime_ = DateTimeConverter::ConvertTextToDateTime(package.EndDate);
}

bool GetChestSlotInfoModel::HasReservedChest() const {
  return std::ranges::any_of(chestSlots_, &ChestSlotsInfo::IsReservation);
}

int GetChestSlotInfoModel::RemainChestAccelerateSec(DateTime serverTime) const {
  return std::max(0, ToInt((chestAccelerateTime_ - serverTime).TotalSeconds()));
}

void GetChestSlotInfoModel::RemoveClaimedSlots(int slotId) {
  // Finds the slot by its place in the list, not by its `SlotID`, and resets every other field to
  // its default.
  At(chestSlots_, slotId) = {.SlotID = slotId, .IsLocked = true};
}

void GetChestSlotInfoModel::UpdateReservedChest(int slotId) { At(chestSlots_, slotId).IsReservation = true; }

}  // namespace zandrel
