/*
 * Turns the server's slots and accelerator time into view data for the row, and keeps the
 * countdowns moving. A refresh rebuilds the slots, draws them and schedules the tick, and each
 * tick schedules the next. Between answers the tick runs ahead of the server: it turns a finished
 * chest to Claim and starts a reserved one. That start leads to a new request, whose answer
 * replaces the guess. An open dialog follows its slot, as each drawing of that slot also updates
 * or closes it.
 */
#include "store/chests/chest_setting_handler.h"

#include <algorithm>

#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/checked.h"
#include "framework/localization/localization.h"
#include "store/chests/chest_info_dialog.h"

namespace zandrel {
namespace {

constexpr float kTickSeconds = 1;

}  // namespace

void ChestSettingHandler::RefreshAllChestSlotWithProtocol() {
  // The row is drawn after both commands, since a slot's time and fee depend on the accelerator as
  // well as on the slot.
  chain_.Run({getAccelerator_, getSlots_}, {this, &ChestSettingHandler::RefreshAllChestSlotDirectly});
}

void ChestSettingHandler::RefreshAllChestSlotDirectly() {
  // Has to come before the slots are built, because BuildSlot_ reads isAccelerating_.
  RefreshAccelerator_();
  // Stored by the slot's own id, not by its place in the list.
  for (const ChestSlotsInfo& slot : model_->GetChestSlotsList()) At(data_, slot.SlotID) = BuildSlot_(slot);
  for (int slotId = 0; slotId < kChestSlotCount; ++slotId) ShowSlot_(slotId);
  eventInvoker_.Invoke(this, &ChestSettingHandler::Tick_, kTickSeconds);
}

void ChestSettingHandler::StartOnPauseProcess() {
  for (const ChestViewData& slot : data_) {
    const int seconds = clock_->GetRemainSecondWithServerTime(slot.OpenDateTime);
    // A countdown may have run out since the last tick while its state still says CountDown, hence
    // the check of the seconds.
    if (slot.State == ChestState::CountDown && seconds > 0)
      alerts_->LaunchAlert(seconds, texts_->GetTextByKey("MobileNotificationOpenChest"));
  }
}

const ChestViewData& ChestSettingHandler::GetSlot(int slotId) const { return At(data_, slotId); }

ChestInfoType ChestSettingHandler::GetInfoType(int slotId) const {
  switch (GetSlot(slotId).State) {
    case ChestState::HasChest:
      // With slot 0 counting down, a waiting chest in slot 1 gives ClaimSecondChest. With no
      // countdown it gives UnlockChest.
      return OpenChestIsOccurred() ? ChestInfoType::ClaimSecondChest : ChestInfoType::UnlockChest;
    case ChestState::CountDown:
      return ChestInfoType::ClaimOpenChest;
    case ChestState::Claim:
      return ChestInfoType::CanClaim;
    case ChestState::Reserved:
      return ChestInfoType::ReservedChest;
    default:
      return ChestInfoType::None;
  }
}

bool ChestSettingHandler::OpenChestIsOccurred() const {
  return std::ranges::count(data_, ChestState::CountDown, &ChestViewData::State) > 0;
}

void ChestSettingHandler::SetDialogSlot(int slotId) {
  curDialogSlotId_ = slotId;
  // Drawing the slot at once fills the dialog's timer without waiting for the next tick. kNoSlot
  // is -1, which is no index into the data, so it must not get as far as ShowSlot_.
  if (slotId != kNoSlot) ShowSlot_(slotId);
}

ChestViewData ChestSettingHandler::BuildSlot_(const ChestSlotsInfo& slot) const {
  if (!HoldsChest(slot)) return {};
  const ChestInfo& chest = slot.ChestDefine;
  ChestViewData data{.State = slot.IsReservation ? ChestState::Reserved : ChestState::HasChest,
                     .IsAccelerating = isAccelerating_ && !slot.Open,
                     .ChestRankText = texts_->GetTextByKey("ArenaRank", chests_->GetDisplayChestRank(chest.ArenaRank)),
                     .ChestIcon = icons_->GetChestRankIcon(chest.ChestType),
                     .TotalFee = chest.ConsumeDiamond,
                     .TotalTime = chest.OpenWaitingSeconds};
  // Whole-number halves: 7201 seconds become 3600, and a fee of 15 becomes 7. This has to precede
  // the total's text, which is made from the halved time.
  if (data.IsAccelerating) {
    data.TotalTime /= 2;
    data.TotalFee /= 2;
  }
  data.TotalTimeText = timeTexts_->ParseDefaultTime(data.TotalTime);
  if (slot.Open) {
    data.OpenDateTime = model_->GetOpenDateTime(slot);
    // The state hangs on the seconds found here: with 1 left the chest still counts down, with 0
    // it can be claimed.
    UpdateRemaining_(data);
    data.State = data.RemainTime > 0 ? ChestState::CountDown : ChestState::Claim;
  }
  return data;
}

void ChestSettingHandler::UpdateRemaining_(ChestViewData& slot) const {
  slot.RemainTime = clock_->GetRemainSecondWithServerTime(slot.OpenDateTime);
  slot.RemainTimeText = timeTexts_->ParseDefaultTime(slot.RemainTime);
  slot.RemainFee = GetRemainingChestFee(slot.RemainTime, slot.TotalTime, slot.TotalFee);
  // Strictly below the limit: if that were 600 seconds, the ad would be offered from 599 on.
  slot.IsWatchAdActive = slot.RemainTime < limits_->GetChestDefine().ClaimChestWithAdSeconds;
}

void ChestSettingHandler::ShowSlot_(int slotId) {
  const ChestViewData& slot = GetSlot(slotId);
  row_->Slot(slotId).Refresh(slot);
  if (slotId != curDialogSlotId_) return;
  if (slot.State == ChestState::CountDown)
    dialog_->UpdateTimerView(slot.RemainTimeText, slot.RemainFee, slot.IsWatchAdActive);
  if (slot.State == ChestState::Claim) dialog_->Hide();
}

void ChestSettingHandler::RefreshAccelerator_() {
  const int seconds = model_->RemainChestAccelerateSec(clock_->GetAccuracyServerTime());
  isAccelerating_ = seconds > 0;
  row_->SetAccelerateTime(isAccelerating_ ? timeTexts_->ParseDefaultTime(seconds) : "");
}

void ChestSettingHandler::Tick_() {
  eventInvoker_.Invoke(this, &ChestSettingHandler::Tick_, kTickSeconds);
  bool isServerAhead = false;
  // Stops at the first slot that needs the server, as the refresh afterwards rebuilds the row.
  // That slot itself is still drawn.
  for (int slotId = 0; slotId < kChestSlotCount && !isServerAhead; ++slotId) {
    ChestViewData& slot = At(data_, slotId);
    if (slot.State != ChestState::CountDown) continue;
    UpdateRemaining_(slot);
    if (slot.RemainTime == 0) {
      slot.State = ChestState::Claim;
      // The doubt is taken only if no reserved chest took over, since the takeover asks the server
      // anyway.
      isServerAhead = ChangeReservedToOpen_() || TakeDoubt();
    }
    ShowSlot_(slotId);
  }
  if (isAccelerating_) {
    // Renews the clock, and clears isAccelerating_ once the time is up. The waiting chests then
    // need their full times and fees back, which the refresh below brings.
    RefreshAccelerator_();
    if (!isAccelerating_) {
      dialog_->Hide();  // Its price is out of date.
      isServerAhead = true;
    }
  }
  if (isServerAhead) RefreshAllChestSlotWithProtocol();
}

// Until the server has told when it ends, its countdown is a guess.
bool ChestSettingHandler::ChangeReservedToOpen_() {
  const auto reserved = std::ranges::find(data_, ChestState::Reserved, &ChestViewData::State);
  if (reserved == data_.end()) return false;
  const auto slotId = static_cast<int>(reserved - data_.begin());
  // The dialog was opened for a reserved chest, and a countdown calls for another kind.
  if (slotId == curDialogSlotId_) dialog_->Hide();
  reserved->State = ChestState::CountDown;
  // Assumes that the full time starts now: 3600 seconds at 12:00:00 end at 13:00:00. TotalTime is
  // already halved if the slot was built under the accelerator.
  reserved->OpenDateTime = clock_->GetAccuracyServerTime().AddSeconds(reserved->TotalTime);
  UpdateRemaining_(*reserved);
  ShowSlot_(slotId);
  return true;
}

}  // namespace zandrel
