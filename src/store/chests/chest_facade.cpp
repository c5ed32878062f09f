/*
 * Joins the lobby's chest row, the dialog and the actions behind its buttons. A tap on a slot
 * passes ReadRowIfInDoubt first, and then either claims the chest outright or opens the dialog
 * with the actions that ActionsOf_ allows. Chests on sale use the same dialog, but bring their own
 * unbox action and belong to no slot. SetUp must run before taps are heard, and OnUpdate keeps the
 * slots and the dialog going.
 */
#include "store/chests/chest_facade.h"

#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "net/protocols/store/chest_store.h"
#include "store/chests/chest_action_handler.h"
#include "store/chests/chest_info_dialog.h"
#include "store/chests/chest_setting_handler.h"
#include "store/chests/mini_chest_info.h"

namespace zandrel {

void ChestFacade::SetUp() {
  row_->RegisterOnClickChestEvent({this, &ChestFacade::OpenChestDetail});
  miniInfo_->SetUp();
}

void ChestFacade::OnUpdate(float deltaTime) {
  slots_->OnUpdate(deltaTime);
  dialog_->OnUpdate(deltaTime);
}

void ChestFacade::OpenPanel() {
  // The row is brought up to date from the local data before it shows.
  RefreshAllChestSlotDirectly();
  row_->Show();
}

void ChestFacade::ClosePanel() { row_->Hide(); }

void ChestFacade::RefreshAllChestSlotWithProtocol() { slots_->RefreshAllChestSlotWithProtocol(); }

void ChestFacade::RefreshAllChestSlotDirectly() { slots_->RefreshAllChestSlotDirectly(); }

void ChestFacade::StartOnPauseProcess() { slots_->StartOnPauseProcess(); }

void ChestFacade::RecordPrevChestInfo() {
  // Cleared first, so that a slot missing from the list does not keep its mark from an earlier
  // battle.
  heldBeforeBattle_ = {};
  // SlotID is the index here, so it must lie from 0 to kChestSlotCount - 1.
  for (const ChestSlotsInfo& slot : model_->GetChestSlotsList()) At(heldBeforeBattle_, slot.SlotID) = HoldsChest(slot);
}

void ChestFacade::PlayGetNewChestAnim() {
  for (const ChestSlotsInfo& slot : model_->GetChestSlotsList()) {
    // Plays for the first newly filled slot only: with slot 0 held before and slots 0 and 1 held
    // now, slot 1 plays. Without a record beforehand no slot counts as held.
    if (HoldsChest(slot) && !At(heldBeforeBattle_, slot.SlotID)) return row_->Slot(slot.SlotID).PlayGetChestAnim();
  }
}

void ChestFacade::OpenChestDetail(int slotId) {
  // The slot's state is looked at inside the callback, so after a doubtful row it is the newly
  // read one that decides.
  actions_->ReadRowIfInDoubt([this, slotId] { ShowChestDetail_(slotId); });
}

void ChestFacade::ShowChestDetail_(int slotId) {
  RefreshAllChestSlotDirectly();
  const ChestViewData& slot = slots_->GetSlot(slotId);
  if (slot.State == ChestState::Null) return;
  // Here the slot id serves as a position in the list, so the list must be in order of SlotID,
  // from 0. An empty slot has already returned.
  const int chestId = At(model_->GetChestSlotsList(), slotId).ChestDefine.ChestID;
  sounds_->Play(chests_->GetSoundClipByChestId(chestId));
  // A chest that is ready is claimed at once, without a dialog.
  if (slot.State == ChestState::Claim) return actions_->SelectedChest(slotId);

  const int fee = slot.State == ChestState::CountDown ? slot.RemainFee : slot.TotalFee;
  OpenChestInfoData info = infos_->GetData(chestId, fee, CurrencyType::Diamond, slots_->GetInfoType(slotId));
  info.ChestTotalTime = slot.TotalTimeText;
  dialog_->OpenPanel(info, ActionsOf_(slotId));
  slots_->SetDialogSlot(slotId);
}

void ChestFacade::SetUpStoreChestInfo(int chestId, int fee, CurrencyType currency, ChestInfoType type,
                                      Callback<> unboxChest) {
  // Drops the slot of an earlier dialog, since a chest on sale has none.
  slots_->SetDialogSlot(ChestSettingHandler::kNoSlot);
  // Only the unbox action is given, so the dialog offers no ad, reservation or season pass.
  dialog_->OpenPanel(infos_->GetData(chestId, fee, currency, type), {.OnUnbox = std::move(unboxChest)});
  sounds_->Play(chests_->GetSoundClipByChestId(chestId));
}

void ChestFacade::SetUpHeroPoolChestInfo(const HeroPoolChestStoreDefine& chest, int fee, ChestInfoType type,
                                         Callback<> unboxChest) {
  slots_->SetDialogSlot(ChestSettingHandler::kNoSlot);
  dialog_->OpenPanel(infos_->GetData(chest, fee, type), {.OnUnbox = std::move(unboxChest)});
  sounds_->Play(chests_->GetHeroPoolChestSound(chest.ChestID));
}

void ChestFacade::CloseChestInfo() { dialog_->Hide(); }

void ChestFacade::CloseAllOpenInTutorial() { row_->CloseAllOpenInTutorial(); }

void ChestFacade::HideMiniChestInfo() { miniInfo_->Hide(); }

void ChestFacade::RegisterOnNeedOpenHeroDetail(Callback<int, Callback<>> action) {
  dialog_->RegisterOnNeedOpenHeroDetail(std::move(action));
}

ChestInfoActions ChestFacade::ActionsOf_(int slotId) {
  ChestInfoActions actions{.OnUnbox = [this, slotId] { actions_->SelectedChest(slotId); }};
  if (playAds_) {
    actions.OnWatchAd = [this, slotId](bool skipAds) {
      // The claim is sent only from the callback that the scene runs once the ad is over or
      // spared.
      playAds_(skipAds, [this, slotId] { actions_->ClaimChestWithAd(slotId); });
    };
  }
  // Reserving and buying the pass are offered only for a ClaimSecondChest slot while no chest is
  // reserved. A ticket decides which of the two it is, never both.
  if (slots_->GetInfoType(slotId) != ChestInfoType::ClaimSecondChest || model_->HasReservedChest()) return actions;
  if (seasonPass_->HasTicket()) {
    actions.OnReserve = [this, slotId] { actions_->ReserveChest(slotId); };
  } else {
    // Stays empty if the scene registered no action, which hides the offer.
    actions.OnBuySeasonPass = openPurchaseSeasonPass_;
  }
  return actions;
}

}  // namespace zandrel
