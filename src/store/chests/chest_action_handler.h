// What the player does with the chest in a slot: start it, reserve it, claim it, or have it opened early.
#pragma once

#include <vector>

#include "app/claim_reward_performance_observer.h"
#include "framework/inject/inject.h"
#include "rewards/model/chest_slots.h"

namespace zandrel {

class AccountInfo;
class ChestSettingHandler;
class DialogObserver;

class ChestActionHandler {
 public:
  // Reads the row first if a call about it failed (ChestSettingHandler::DoubtRow).
  void ReadRowIfInDoubt(Callback<> then);
  // The slot's main action, which depends on its state.
  void SelectedChest(int slotId);
  void ReserveChest(int slotId);
  // Once the ad is over.
  void ClaimChestWithAd(int slotId);

 private:
  void OpenChest_(int slotId);
  void ClaimChest_(int slotId);
  void ClaimChestWithDiamond_(int slotId, int fee);
  void PerformRewards_(int slotId, const std::vector<PurchasePackDefine>& rewards);
  void RequestSlots_(Callback<> then = {});
  void ShowDialog_(const char* key);
  ErrorCallback OnFailed_();

  Inject<ChestSettingHandler> slots_;
  Inject<GetChestSlotInfoModel> model_;
  Inject<GetChestSlotInfoQueueCommand> getSlots_;
  Inject<OpenChestCommand> open_;
  Inject<ClaimChestCommand> claim_;
  Inject<ReserveChestCommand> reserve_;
  Inject<ClaimChestWithAdCommand> claimWithAd_;
  Inject<ClaimRewardPerformanceObserver> rewards_;
  Inject<AccountInfo> account_;
  Inject<DialogObserver> dialogs_;
};

}  // namespace zandrel
