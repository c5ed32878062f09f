/*
 * Draws the player's score, the bar over the levels and the recycled list of level rows. The
 * list's callbacks are set in the set-up hook; SetData then writes the texts, activates the list
 * with the number of levels and sizes the bar. The rows' own data is not part of SetData and comes
 * through the registered callback.
 */
#include "modes/country/boards/accumulated_reward_views.h"

#include "framework/text/format.h"

namespace zandrel {

void CountryEventAccumulatedRewardContentView::SetData(const CountryEventAccumulatedRewardContentViewData& data) {
  for (const Handle<UITextView>& order : orders_) order->SetText(ToText(data.Order));
  // Switched both ways, because a recycled row may have shown a level with the other state before.
  for (const Handle<Object>& achieved : achievedStates_) achieved->SetActive(data.IsAchieved);
  targetScore_->SetText(ToText(data.TargetScore));
  rewardCurrencyIcon_->SetSprite(data.RewardCurrencyIcon);
  rewardCurrency_->SetText(Format("x{0}", data.RewardCurrency));
}

void CountryEventAccumulatedRewardView::SetUpHook_() {
  list_->RegisterOnNeedGetItemHeight([](int) { return CountryEventAccumulatedRewardContentView::kHeight; });
  // The stored callback is read when a row is filled, not here, so it may be registered after
  // set-up but must be there before SetData activates the list.
  list_->RegisterOnNeedSetItemData<CountryEventAccumulatedRewardContentView>(
      [this](int index, CountryEventAccumulatedRewardContentView& row) { onNeedSetContentData_(index, row); });
  Hide();
}

void CountryEventAccumulatedRewardView::SetData(const CountryEventAccumulatedRewardViewData& data) {
  currEventScoreTitle_->SetText(data.CurrEventScoreTitle);
  currEventScore_->SetText(LargeNumberFormatter::FormatLargeNumber(data.CurrEventScore));
  targetScoreTitle_->SetText(data.TargetScoreTitle);
  targetRewardTitle_->SetText(data.TargetRewardTitle);
  hint_->SetText(data.Hint);
  list_->Activate<CountryEventAccumulatedRewardContentView>(data.ContentAmount);
  // With 5 levels of 100 each the column is 500 high, and a progress of 0.5 fills 250 of it.
  const float length = kScoreBarIntervalLength * static_cast<float>(data.ContentAmount);
  fullScoreBar_->Rect().SetHeight(length);
  filledScoreBar_->Rect().SetHeight(length * data.CurrEventScoreProgress);
}

REGISTER_VIEW(CountryEventAccumulatedRewardContentView)
REGISTER_VIEW(CountryEventAccumulatedRewardView)

}  // namespace zandrel
