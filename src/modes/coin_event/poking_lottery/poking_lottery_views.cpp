/*
 * Builds the lottery's grid of cards, places the cards and the special rewards around a slot, and
 * moves a card between its covered, flipping and uncovered looks. A card is known by its position
 * in one list: a tap reports that index to the owner, who passes it back with the reward to flip
 * or show. BuildRewardCardViews must run before a call that names a card, and SetData covers the
 * whole grid again, so rewards already drawn are put in after it. The durations only report clip
 * lengths; waiting for them is left to the caller.
 */
#include "modes/coin_event/poking_lottery/poking_lottery_views.h"

#include "engine/base/checked.h"

namespace zandrel {

REGISTER_VIEW(PokingLotteryRewardCardView)
REGISTER_VIEW(PokingLotteryView)

Vec2 PokingLotteryLayout::CardPosition(int index, float slotX, Vec2 cardSize, Vec2 spacing, int columns) {
  const auto cols = static_cast<float>(columns);
  // One card width is taken off because the result is the first card's centre, not the grid's
  // edge. With four columns 104 wide and 10 apart around 0, it is -(416 + 30 - 104) / 2 = -171.
  const float firstX = slotX - (cols * cardSize.x + (cols - 1) * spacing.x - cardSize.x) / 2;
  const auto column = static_cast<float>(index % columns);
  const auto row = static_cast<float>(index / columns);
  // In that grid card 5 is column 1 of row 1, so x = -171 + 114 = -57 and y = -126; the minus
  // makes rows grow downwards.
  return {firstX + column * (cardSize.x + spacing.x), -row * (cardSize.y + spacing.y)};
}

float PokingLotteryLayout::RewardX(int index, int count, float slotX, float width, float spacing) {
  const auto n = static_cast<float>(count);
  // Three rewards 59.4 wide and 12 apart start at -(178.2 + 24 - 59.4) / 2 = -71.4 and stand at
  // -71.4, 0 and 71.4; a single one sits on slotX.
  const float firstX = slotX - (n * width + (n - 1) * spacing - width) / 2;
  return firstX + (width + spacing) * static_cast<float>(index);
}

// Only a covered card can be poked: the server refuses a card of the round that is drawn already.
void PokingLotteryRewardCardView::Clear_() {
  flippingRewardSlot_->DestroyChildren();
  uncoveredRewardSlot_->DestroyChildren();
  draw_->GetObject().SetActive(false);
  coveredState_->SetActive(false);
  flippingState_->SetActive(false);
  uncoveredState_->SetActive(false);
}

void PokingLotteryRewardCardView::ShowCoveredCard() {
  Clear_();
  draw_->GetObject().SetActive(true);
  coveredState_->SetActive(true);
}

void PokingLotteryRewardCardView::FlipCard(Object& reward) {
  Clear_();
  flippingState_->SetActive(true);
  reward.SetParent(&*flippingRewardSlot_);
  reward.Rect().SetLocalPosition({0, 0});
  flipAnimator_->Play("Open");
}

// Clear_ destroys what hangs in both reward slots before the new reward is attached. The object
// that FlipCard showed is therefore gone by then, and the caller must bring another one.
void PokingLotteryRewardCardView::SetUncoveredCardReward(Object& reward) {
  Clear_();
  uncoveredState_->SetActive(true);
  reward.SetParent(&*uncoveredRewardSlot_);
  reward.Rect().SetLocalPosition({0, 0});
}

void PokingLotteryView::BuildRewardCardViews() {
  rewardCardsSlot_->DestroyChildren();
  // The handles go together with the objects just destroyed, so no index leads to a dead card.
  cards_.clear();
  const float slotX = 0;
  for (int i = 0; i < GetRewardCardsNumber(); ++i) {
    PokingLotteryRewardCardView& card = BuildView<PokingLotteryRewardCardView>("modes/poking_card", *rewardCardsSlot_);
    card.GetRect().SetAnchoredPosition(PokingLotteryLayout::CardPosition(i, slotX, kCardSize, kCardSpacing, kColumns));
    // onDrawCard_ is looked up at the tap, so the owner may register it before or after the grid
    // is built.
    card.RegisterOnNeedDraw([this, i] { onDrawCard_(i); });
    card.ShowCoveredCard();
    cards_.emplace_back(card);
  }
}

void PokingLotteryView::SetSpecialRewardViews(const std::vector<Object*>& rewards) {
  specialRewardsSlot_->DestroyChildren();
  const float width = kSpecialRewardSize.x * kSpecialRewardScale;
  for (int i = 0; i < Count(rewards); ++i) {
    Object& reward = *rewards[i];
    reward.SetParent(&*specialRewardsSlot_);
    reward.Rect().SetScale(kSpecialRewardScale);
    reward.Rect().SetAnchoredPosition(
        {PokingLotteryLayout::RewardX(i, Count(rewards), 0, width, kSpecialRewardsSpacingX), 0});
  }
}

void PokingLotteryView::SetCurrencySprite(const Sprite& coin) {
  for (const Handle<Image>& image : currencyImages_) image->SetSprite(coin);
}

void PokingLotteryView::SetData(const PokingLotteryViewData& data) {
  holdedEventCoin_->SetText(std::to_string(data.HoldedEventCoin));
  remainTimeTitle_->SetText(data.RemainTimeTitle);
  drawCountTitle_->SetText(data.DrawCountTitle);
  drawCount_->SetText(std::to_string(data.DrawCount));
  drawCountProgress_->SetFillAmount(data.Progress);
  drawCountRewards_.Show(
      data.Rewards, [](NoviceLoginAwardSlotView& slot, const NoviceLoginAwardData& datum) { slot.SetData(datum); });
  specialRewardTitle_->SetText(data.SpecialRewardTitle);
  changeRewardsAfterGotSpecialReward_->SetText(data.ChangeRewardsAfterGotSpecialReward);
  drawSpentCoinTitle_->SetText(data.DrawSpentCoinTitle);
  drawSpentCoin_->SetText(std::to_string(data.DrawSpentCoin));
  // White when the draw can be paid, red (1, 0, 0) when not.
  drawSpentCoin_->SetColor(1, data.CanPay ? 1.f : 0.f, data.CanPay ? 1.f : 0.f, 1);
  for (const Handle<PokingLotteryRewardCardView>& card : cards_) card->ShowCoveredCard();
}

void PokingLotteryView::SetDrawnRewardView(int index, Object& reward) {
  // at() throws on an index outside the grid, negative ones included, and so does FlipCard;
  // PlayShowCardAnimatiom ignores such an index instead.
  cards_.at(index)->SetUncoveredCardReward(reward);
}

void PokingLotteryView::DestroyAllSpecialRewardsAndRewardCards() {
  specialRewardsSlot_->DestroyChildren();
  rewardCardsSlot_->DestroyChildren();
  cards_.clear();
}

float PokingLotteryView::GetFlipCardDuration() const {
  // The first card speaks for the grid, since the cards share one template. An empty grid gives 0,
  // so a caller has nothing to wait for.
  return cards_.empty() ? 0 : cards_.front()->GetFlipAnimationDuration();
}

void PokingLotteryView::FlipCard(int index, Object& reward) { cards_.at(index)->FlipCard(reward); }

void PokingLotteryView::SetActions_(bool enabled) {
  for (const Handle<PokingLotteryRewardCardView>& card : cards_) enabled ? card->EnableAction() : card->DisableAction();
  closePanel_->SetButtonEnabled(enabled);
}

void PokingLotteryView::PlayHideAllCardsAnimatiom() {
  for (const Handle<PokingLotteryRewardCardView>& card : cards_) card->PlayHideAnimation();
}

float PokingLotteryView::GetHideCardDuration() const {
  return cards_.empty() ? 0 : cards_.front()->GetHideAnimationDuration();
}

void PokingLotteryView::PlayShowCardAnimatiom(int index) {
  if (HasCard(index)) cards_[index]->PlayShowAnimation();
}

float PokingLotteryView::GetShowCardDuration() const {
  return cards_.empty() ? 0 : cards_.front()->GetShowAnimationDuration();
}

}  // namespace zandrel
