// The lobby's row of chest slots, with the accelerator's clock above it.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "rewards/model/chest_slots.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// What one slot shows. A default one stands for an empty slot. Times are in seconds and fees in
// diamonds.
struct ChestViewData {
  ChestState State = ChestState::Null;
  // Set while the accelerator runs, for a chest that the server has not started. The total time
  // and fee are then halved already.
  bool IsAccelerating = false;
  std::string ChestRankText;
  Sprite ChestIcon;
  int TotalFee = 0;
  // Worked out from the time left and both totals, so it has to be renewed whenever RemainTime is.
  int RemainFee = 0;
  int TotalTime = 0;
  int RemainTime = 0;
  std::string TotalTimeText;
  std::string RemainTimeText;
  bool IsWatchAdActive = false;
  // The end of the countdown by the server's clock. The time left is derived from it afresh at
  // each tick, so late or missed ticks do not add up to an error.
  DateTime OpenDateTime;
};

// Its template has a "state" for each ChestState, in that order.
class ChestSlotView : public UIViewBase {
 public:
  void Refresh(const ChestViewData& data);
  void RegisterOnClick(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  void PlayGetChestAnim() { animator_->Play("Show"); }
  void HideClickToOpenHint() { clickToOpen_->SetActive(false); }

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Animator> animator_{this, ""};
  Children<Object> states_{this, "state"};
  Children<Image> chests_{this, "chest"};
  Children<UITextView> ranks_{this, "rank"};
  Children<UITextView> totalTimes_{this, "total_time"};
  Children<Object> accelerated_{this, "accelerated"};
  Child<UITextView> remainTime_{this, "time"};
  Child<UITextView> fee_{this, "fee"};
  Child<Object> watchAd_{this, "watch_ad"};
  Child<Object> clickToOpen_{this, "click_to_open"};
};

class ChestView : public UIViewBase {
 public:
  // The slot's id is its place among the template's chest_slot children, counted from zero.
  ChestSlotView& Slot(int slotId) const { return slots_[slotId]; }
  void RegisterOnClickChestEvent(Callback<int> action);
  // Empty hides the clock.
  void SetAccelerateTime(std::string_view time);
  void CloseAllOpenInTutorial();

 private:
  // Nothing in this class shows the row again, so its owner has to.
  void SetUpHook_() override { Hide(); }

  Children<ChestSlotView> slots_{this, "chest_slot"};
  Child<Object> accelerator_{this, "accelerator"};
  Child<UITextView> acceleratorTime_{this, "accelerator/left"};
};

}  // namespace zandrel
