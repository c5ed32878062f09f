/*
 * Draws chest slots from view data that is already worked out, and passes a click on with the
 * number of its slot.
 */
#include "store/chests/chest_row.h"

#include "engine/base/checked.h"
#include "framework/text/format.h"

namespace zandrel {

REGISTER_VIEW(ChestSlotView)
REGISTER_VIEW(ChestView)

void ChestSlotView::Refresh(const ChestViewData& data) {
  // The enum's value picks the object by its place: value 2 turns the third one on and the others
  // off.
  for (int state = 0; state < Count(states_); ++state) states_[state].SetActive(state == static_cast<int>(data.State));
  // An empty slot has no icon or texts to show, so the widgets keep their former values.
  if (data.State == ChestState::Null) return;
  for (const Handle<Image>& chest : chests_) chest->SetSprite(data.ChestIcon);
  for (const Handle<UITextView>& rank : ranks_) rank->SetText(data.ChestRankText);
  for (const Handle<UITextView>& time : totalTimes_) time->SetText(data.TotalTimeText);
  for (const Handle<Object>& background : accelerated_) background->SetActive(data.IsAccelerating);
  remainTime_->SetText(data.RemainTimeText);
  fee_->SetText(ToText(data.RemainFee));
  watchAd_->SetActive(data.IsWatchAdActive);
}

void ChestView::RegisterOnClickChestEvent(Callback<int> action) {
  // The number is copied into the lambda, so each button reports its own slot, not the loop's last
  // value.
  for (int slotId = 0; slotId < Count(slots_); ++slotId)
    Slot(slotId).RegisterOnClick([action, slotId] { action(slotId); });
}

void ChestView::SetAccelerateTime(std::string_view time) {
  accelerator_->SetActive(!time.empty());
  acceleratorTime_->SetText(time);
}

void ChestView::CloseAllOpenInTutorial() {
  for (const Handle<ChestSlotView>& slot : slots_) slot->HideClickToOpenHint();
}

}  // namespace zandrel
