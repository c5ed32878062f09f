#include "modes/coin_event/bet_wheel/bet_wheel_views.h"

#include "engine/base/checked.h"

namespace zandrel {

REGISTER_VIEW(BetWheelRewardView)
REGISTER_VIEW(BetWheelRewardSlotView)
REGISTER_VIEW(BetWheelControlView)
REGISTER_VIEW(BetWheelView)

void BetWheelRewardView::SetReward(const Sprite& sprite, std::string_view content) {
  icon_->SetSprite(sprite);
  text_->SetText(content);
}

void BetWheelRewardSlotView::SetInfo(const BetWheelDisplayInfo& info) {
  const int count = Count(info.RewardInfos);
  oneGroup_->SetActive(count == 1);
  twoGroup_->SetActive(count == 2);
  if (count == 1) one_->SetReward(info.RewardInfos[0].AwardSprite, info.RewardInfos[0].AwardContent);
  if (count != 2) return;
  for (int i = 0; i < count && i < Count(two_); ++i) {
    two_[i].SetReward(info.RewardInfos[i].AwardSprite, info.RewardInfos[i].AwardContent);
  }
}

void BetWheelRewardSlotView::PlayDrawnAnim() {
  if (oneGroup_->IsActive()) one_->PlayAnim("Win");
  if (twoGroup_->IsActive()) {
    for (const Handle<BetWheelRewardView>& reward : two_) reward->PlayAnim("Win");
  }
}

void BetWheelControlView::SetBetWheelDisplayInfo(const std::vector<BetWheelDisplayInfo>& infos) {
  for (int i = 0; i < Count(infos) && i < SlotCount_(); ++i) slots_[i].SetInfo(infos[i]);
}

void BetWheelView::SetUpWheel(const WheelEasingDataTable& table, GameSoundPlayer& sounds) {
  wheel_->SetEasingTable(table);
  wheel_->SetSoundPlayer(sounds);
}

void BetWheelView::SetCurrencySprite(const Sprite& coin) {
  for (const Handle<Image>& image : currencies_) image->SetSprite(coin);
}

void BetWheelView::SetLanguageData(const BetWheelLanguageData& data) {
  remainTime_->SetLanguageData(data.RemainTimeTitle);
  exitText_->SetText(data.ExitButtonText);
  maxText_->SetText(data.MaxButtonText);
}

void BetWheelView::SetCurrentCoin(int coins) { coins_->SetText(std::to_string(coins)); }

void BetWheelView::SetDrawButton(const DrawButtonData& data) {
  cost_->SetText(data.Cost);
  cost_->SetColor(data.TextColor.R, data.TextColor.G, data.TextColor.B, data.TextColor.A);
}

void BetWheelView::SetBettingRatio(std::string_view text) { ratio_->SetText(text); }

void BetWheelView::SetButtonsEnabled_(bool enabled) {
  for (UIButtonView* button : {&*rank_, &*decBet_, &*incBet_, &*maxBet_, &*exit_, &*draw_}) {
    button->SetButtonEnabled(enabled);
  }
}

void BetWheelView::OnUpdate(float deltaTime) {
  remainTime_->OnUpdate(deltaTime);
  wheel_->OnUpdate(deltaTime);
}

}  // namespace zandrel
