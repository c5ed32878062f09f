// A fire chest opens like any other, but the player may then swap some of its cards before the server pays them.
#pragma once

#include <optional>
#include <vector>

#include "framework/inject/inject.h"
#include "rewards/claim/reward_list.h"
#include "rewards/model/fire_chests.h"
#include "ui/touch/touch_screen.h"

namespace zandrel {

class ChestOpening;
class ClaimRewardPerformanceClassificateFacade;
class DialogObserver;
class LocalizationTextDefineModel;
class SkipRewardPerformancePresenter;

class FireChestView : public UIViewBase {
 public:
  struct Item {
    int Slot = 0;
    ChestRewardListSlotData Card;
  };

  void BuildItems(const std::vector<Item>& items, bool canSwap, Callback<int> onClickSlot);
  void PopUpItems(std::optional<int> onlyIndex);
  void SetReplaceCountText(std::string_view text) { description_->SetText(text); }
  void RegisterOnClickConfirmButton(Callback<> action) { confirm_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;
  void OnUpdate_(float deltaTime) override;

  Inject<TouchScreenAssistant> touches_;
  ViewList<ChestRewardListSlotView> items_{this, "items", "rewards/claim/list_slot"};
  Child<UITextView> description_{this, "description"};
  Child<UIButtonView> info_{this, "info"};
  Child<Object> infoPanel_{this, "info_panel"};
  Child<UIButtonView> confirm_{this, "confirm"};
};

class ClaimFireChestPerformanceHandler {
 public:
  using OnPaid = Callback<const std::vector<PurchasePackDefine>&>;

  // Plays the next chest that waits. `onEnd` hears what it paid.
  void Play(OnPaid onEnd);
  // Once the chests are read again, as after a swap or a claim whose answer went unheard: an open panel shows the
  // cards and the swaps left as the server holds them, and one whose chest the server no longer holds, claimed, ends.
  void ShowAsRead();

 private:
  void OfferSkip_();
  void OpenChangeCardPanel_(std::optional<int> changedSlot);
  void ChangeCard_(int slot);
  void OnCardChanged_(int slot, const ReplaceNextFireChestRewardResultPackage& answer);
  void Confirm_();
  void Claim_();
  void ShowDialog_(const char* key);

  Inject<FireChestStateProtocolModel> chests_;
  Inject<ReplaceNextFireChestRewardCommand> replace_;
  Inject<ClaimFireChestCommand> claim_;
  Inject<ChestOpening> opening_;
  Inject<ClaimRewardPerformanceClassificateFacade> performances_;
  Inject<ChestRewardListDataBuilder> cards_;
  Inject<ChestRewardListPresenter> list_;
  Inject<SkipRewardPerformancePresenter> skip_;
  Inject<DialogObserver> dialogs_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<ILazyViewFactory<FireChestView>> view_;
  OnPaid onEnd_;
};

}  // namespace zandrel
