/*
 * Draws the bet wheel: slices laid out around a hub, their awards and the controls around them.
 * The slices are built when the number of infos changes and otherwise only refilled. As the wheel
 * turns, each tick flips the awards of slices that point down, so that they stay upright. The page
 * view passes time on to the countdown and the wheel.
 */
#include "modes/coin_event/bet_wheel/bet_wheel_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/checked.h"

namespace zandrel {
namespace {

constexpr int kSlicesOfTheTemplate = 8;

// The slot's template fits a slice of an eighth of the circle; narrower slices shrink its awards to their width.
float AwardScale(int count) {
  // Wider slices keep the template's size. This also keeps the tangent below away from a count of
  // 2, where it would grow without bound.
  if (count <= kSlicesOfTheTemplate) return 1;
  const auto halfWidth = [](int slices) { return std::tan(std::numbers::pi_v<float> / static_cast<float>(slices)); };
  // Compares the half widths of the slices at the same distance from the hub. For 16 slices that
  // is tan(11.25°) / tan(22.5°), about 0.199 / 0.414, so the awards shrink to about 0.48.
  return std::clamp(halfWidth(count) / halfWidth(kSlicesOfTheTemplate), 0.f, 1.f);
}

}  // namespace

REGISTER_VIEW(BetWheelRewardView)
REGISTER_VIEW(BetWheelRewardSlotView)
REGISTER_VIEW(BetWheelControlView)
REGISTER_VIEW(BetWheelView)

void BetWheelRewardView::SetReward(const Sprite& sprite, std::string_view content) {
  icon_->SetSprite(sprite);
  text_->SetText(content);
}

void BetWheelRewardSlotView::SetSlice(int index, int count) {
  const float angle = BetWheelStop(count).SlotAngle;
  GetRect().SetRotation(-static_cast<float>(index) * angle);
  // Odd wheels give their last slice a colour of its own, so that it does not match the first.
  const int colour = count % 2 == 1 && index == count - 1 && count > 1 ? 2 : index % 2;
  // One ground of the set is active per slice. With 5 slices the colours run 0, 1, 0, 1, 2; with 4
  // they run 0, 1, 0, 1; a single slice takes 0.
  for (int i = 0; i < Count(grounds_); ++i) {
    Image& ground = grounds_[i];
    ground.GetObject().SetActive(i == colour);
    ground.SetFillAmount(1.f / static_cast<float>(count));
    // Half a slice of turn centres the filled part on the slot's own direction, where the awards
    // are.
    ground.GetObject().Rect().SetRotation(angle / 2);
  }
  awards_->Rect().SetScale(AwardScale(count));
}

// Has a layout for one award and one for two; any other number leaves both groups off.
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

// Goes by the group that SetInfo left active, so the infos have to be set first.
void BetWheelRewardSlotView::PlayDrawnAnim() {
  if (oneGroup_->IsActive()) one_->PlayAnim("Win");
  if (twoGroup_->IsActive()) {
    for (const Handle<BetWheelRewardView>& reward : two_) reward->PlayAnim("Win");
  }
}

void BetWheelRewardSlotView::KeepAwardsReadable(float wheelAngle) {
  // Seen from the hub, 0 is twelve o'clock; past a quarter turn either way the slice points down.
  const float pointing = NormalisedAngle(wheelAngle + GetRect().Rotation() + 180) - 180;
  // With the wheel at 0 and a slice at -135, the sum 45 less 180 gives -135, which is past 90, so
  // its awards turn by 180. At exactly 90 they stay as they are.
  const float turn = std::abs(pointing) > 90 ? 180.f : 0.f;
  one_->GetRect().SetRotation(turn);
  for (const Handle<BetWheelRewardView>& reward : two_) reward->GetRect().SetRotation(turn);
}

void BetWheelControlView::SetBetWheelDisplayInfo(const std::vector<BetWheelDisplayInfo>& infos) {
  // A change of stake usually alters the awards and not their number, so the slices can stay.
  if (Count(infos) != SlotCount_()) BuildSlices_(Count(infos));
  for (int i = 0; i < Count(infos); ++i) slots_[i]->SetInfo(infos[i]);
  // Turns the awards upright at once, as new slices have not been through a tick yet.
  TickSlots_(0);
}

void BetWheelControlView::TickSlots_(float /*deltaTime*/) {
  for (const Handle<BetWheelRewardSlotView>& slot : slots_) slot->KeepAwardsReadable(GetAngle());
}

// The lines go over every slice, so that none of them hides its neighbour's.
void BetWheelControlView::BuildSlices_(int count) {
  slices_->DestroyChildren();
  edges_->DestroyChildren();
  // The handles go together with the slices they point to.
  slots_.clear();
  const float angle = BetWheelStop(count).SlotAngle;
  for (int i = 0; i < count; ++i) {
    BetWheelRewardSlotView& slot = BuildView<BetWheelRewardSlotView>("modes/bet_wheel_slot", *slices_);
    slot.SetSlice(i, count);
    slots_.emplace_back(slot);
    // The line lies half a slice to one side of slice i. Slice 0 has its line at angle / 2 and
    // slice 1 at -angle / 2, which is the border between the two. A single slice has no border and
    // gets no line.
    if (count > 1) Instantiate("modes/bet_wheel_edge", &*edges_).Rect().SetRotation(angle / 2 - i * angle);
  }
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
  // Switched as one, so that during a draw the stake cannot change and the panel cannot be left by
  // its exit button.
  for (UIButtonView* button : {&*rank_, &*decBet_, &*incBet_, &*maxBet_, &*exit_, &*draw_}) {
    button->SetButtonEnabled(enabled);
  }
}

void BetWheelView::OnUpdate(float deltaTime) {
  remainTime_->OnUpdate(deltaTime);
  wheel_->OnUpdate(deltaTime);
}

}  // namespace zandrel
