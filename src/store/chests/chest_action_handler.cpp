/*
 * Turns the player's choice for a slot into one server command and brings the row up to date
 * afterwards. SelectedChest picks the command from the slot's view state, while reserving and
 * claiming with an ad have their own entries. A granted claim goes through PerformRewards_, which
 * changes the local model and plays the awards, and RequestSlots_ then reads the slots again. A
 * call that fails without an answer leaves the row marked as in doubt, and ReadRowIfInDoubt lets a
 * later caller wait for a new read.
 */
#include "store/chests/chest_action_handler.h"

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "framework/text/format.h"
#include "net/answer_checks.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/store/chest_slots.h"
#include "store/chests/chest_setting_handler.h"
#include "ui/dialogs/dialog_observer.h"

namespace zandrel {

void ChestActionHandler::SelectedChest(int slotId) {
  Log(LogLevelEnum::Debug, Format("ClickChest: {0}", slotId));
  const ChestViewData& slot = slots_->GetSlot(slotId);
  switch (slot.State) {
    case ChestState::HasChest:
    case ChestState::Reserved:
      // While OpenChestIsOccurred holds, a waiting chest is not started but bought open at its
      // whole TotalFee; a chest that counts down costs only its RemainFee.
      return slots_->OpenChestIsOccurred() ? ClaimChestWithDiamond_(slotId, slot.TotalFee) : OpenChest_(slotId);
    case ChestState::CountDown:
      return ClaimChestWithDiamond_(slotId, slot.RemainFee);
    case ChestState::Claim:
      return ClaimChest_(slotId);
    case ChestState::Null:
      return;
  }
}

void ChestActionHandler::ReserveChest(int slotId) {
  reserve_->Send(
      {.SlotID = slotId},
      [this, slotId](const ReserveChestResultPackage& answer) {
        // Sent before the result is looked at, so a refused reservation brings the row up to date
        // too.
        RequestSlots_();
        if (answer.Result != CallResult::kSuccess) return ShowDialog_("GetFailed");
        // Changes the local model at once, so the row can show the reservation without waiting for
        // the read above.
        model_->UpdateReservedChest(slotId);
        slots_->RefreshAllChestSlotDirectly();
      },
      OnFailed_());
}

void ChestActionHandler::ClaimChestWithAd(int slotId) {
  claimWithAd_->Send(
      {.SlotID = slotId},
      [this, slotId](const ClaimChestWithAdResultPackage& answer) {
        // Awards in the first pack count as a grant whatever Result says: a failure code that
        // comes with one award still plays it.
        const bool hasAwards = !answer.AppliedAwards.empty() && !answer.AppliedAwards.front().Awards.empty();
        answer.Result == CallResult::kSuccess || hasAwards ? PerformRewards_(slotId, answer.AppliedAwards)
                                                           : ShowDialog_("UnknownFailed");
        RequestSlots_();
      },
      OnFailed_());
}

void ChestActionHandler::OpenChest_(int slotId) {
  open_->Send(
      {.SlotID = slotId},
      [this, slotId](const OpenChestResultPackage& answer) {
        CheckAnswer(answer.SlotID, slotId, slotId, "SlotID");
        answer.Result == CallResult::kSuccess ? RequestSlots_() : ShowDialog_("GetFailed");
      },
      OnFailed_());
}

void ChestActionHandler::ClaimChest_(int slotId) {
  claim_->Send(
      {.SlotID = slotId},
      [this, slotId](const ClaimChestResultPackage& answer) {
        answer.Result == CallResult::kSuccess ? PerformRewards_(slotId, answer.AppliedAwards)
                                              : ShowDialog_("GetFailed");
        RequestSlots_();
      },
      OnFailed_());
}

void ChestActionHandler::ClaimChestWithDiamond_(int slotId, int fee) {
  // The check is against the balance known locally, and an equal one passes: 30 diamonds pay a fee
  // of 30. The server can still refuse below.
  if (account_->CurrentDiamonds < fee) return ShowDialog_("NotEnoughDiamond");
  claim_->Send(
      {.SlotID = slotId, .OpenLockedChest = true},
      [this, slotId](const ClaimChestResultPackage& answer) {
        if (answer.Result != CallResult::kSuccess)
          return ShowDialog_(answer.Result == ClaimChestResult::kUnknownFailure ? "UnknownFailed" : "NotEnoughDiamond");
        PerformRewards_(slotId, answer.AppliedAwards);
        RequestSlots_();
      },
      OnFailed_());
}

// The server may have done what the lost answer would have said: the row shows what it has now.
ErrorCallback ChestActionHandler::OnFailed_() {
  return [this](const std::exception&) {
    // The doubt is noted besides starting a read, so that if this read fails too, the next
    // ReadRowIfInDoubt can try again.
    slots_->DoubtRow();
    RequestSlots_();
  };
}

void ChestActionHandler::PerformRewards_(int slotId, const std::vector<PurchasePackDefine>& rewards) {
  model_->RemoveClaimedSlots(slotId);
  // Registered before StartFlow, so that the end of a flow that is over at once is not missed.
  rewards_->RegisterOnFlowEndOnce([this] { slots_->RefreshAllChestSlotDirectly(); });
  rewards_->StartFlow(rewards);
}

void ChestActionHandler::RequestSlots_(Callback<> then) {
  getSlots_->RegisterOnEndOfExecuted([this, then] {
    slots_->RefreshAllChestSlotDirectly();
    // Runs after the redraw, so `then` sees the new slots. Most callers pass nothing, so calling
    // an empty Callback must do nothing.
    then();
  });
  getSlots_->Execute();
}

void ChestActionHandler::ReadRowIfInDoubt(Callback<> then) {
  // Without a doubt `then` runs at once, inside this call; otherwise it waits for the server's
  // answer.
  if (!slots_->TakeDoubt()) return then();
  RequestSlots_(std::move(then));
}

void ChestActionHandler::ShowDialog_(const char* key) {
  dialogs_->ShowSimpleDialog({.UseMsgKey = true, .Content = key});
}

}  // namespace zandrel
