/*
 * Runs a chest's opening as a chain: the burst, then each card in turn, then whatever the caller
 * asked for, which for the chest handler is the reward list. `cards_` holds the cards still to
 * come, `playing_` the handler now on screen and `onEnd_` the final step. Each handler gets
 * `PlayNextCard_` as its end callback, which keeps the chain going until the queue is empty.
 */
#include "rewards/claim/chest_performance.h"

#include "engine/assets/fields.h"
#include "engine/base/checked.h"
#include "framework/audio/game_audio.h"
#include "rewards/claim/classification.h"
#include "rewards/claim/overlays.h"
#include "rewards/claim/reward_list.h"
#include "rewards/common_award_observer.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {
namespace {

// A hero from a chest counts as drawn, so that a legend gets its grand entrance.
PurchasePackDefine GroupOf(const AwardDefine& card) {
  PurchasePackDefine group = RewardDataConverter::ConvertToPurchasePackDefine(card);
  if (group.AwardType == CommonAwardType::Hero) group.AwardType = CommonAwardType::DrawHero;
  return group;
}

}  // namespace

REGISTER_VIEW(OpenChestAnimView)

void OpenChestAnimView::SetChestIcon(const Sprite& icon) {
  for (const Handle<Image>& piece : pieces_) piece->SetSprite(icon);
}

float OpenChestAnimView::GetDropSeconds() const { return Fields::Of(GetObject()).Float("dropSeconds"); }

float OpenChestAnimView::GetBurstSeconds() const { return Fields::Of(GetObject()).Float("burstSeconds"); }

void ChestOpening::Play(CommonAwardType chestType, int chestId, const std::vector<AwardDefine>& cards,
                        Callback<> onEnd) {
  cards_.assign(cards.begin(), cards.end());
  onEnd_ = std::move(onEnd);
  counter_->View().Show();
  counter_->View().SetAmount(Count(cards_));

  sounds_->Stop();
  OpenChestAnimView& burst = burst_->View();
  burst.RegisterOnSkipOpenChestAnimButtonClick({this, &ChestOpening::OnBurstEnd_});
  burst.SetChestIcon(awards_->GetAwardIcon({chestType, chestId, 1}));
  burst.Show();
  eventInvoker_.Invoke([this] { sounds_->Play(SoundClip::ChestDrop); }, burst.GetDropSeconds());
  eventInvoker_.Invoke([this] { sounds_->Play(SoundClip::ChestOpen); }, burst.GetBurstSeconds());
  eventInvoker_.Invoke(this, &ChestOpening::OnBurstEnd_, burst.GetOpenChestAnimSeconds());
}

void ChestOpening::PlayCard(const AwardDefine& card, Callback<> onEnd) {
  // No burst and no counter here: a single card goes straight to its performance.
  cards_ = {card};
  onEnd_ = std::move(onEnd);
  PlayNextCard_();
}

void ChestOpening::SkipRest() {
  // Dropped first, so that nothing below can set off the final step.
  onEnd_ = {};
  if (playing_) std::exchange(playing_, nullptr)->EndPlay();
  // The card on screen has already left the queue and was counted when it opened, so only the
  // waiting ones are skipped.
  Skip({cards_.begin(), cards_.end()});
  cards_.clear();
  CloseBurst_();
  CloseCounter_();
}

void ChestOpening::Skip(const std::vector<AwardDefine>& cards) {
  for (const AwardDefine& card : cards) {
    // Converted just as for playing, so that a skipped card reaches the same handler and its
    // experience count.
    const PurchasePackDefine group = GroupOf(card);
    if (auto* handler = performances_->GetSkippablePerformanceHandler(group)) handler->Skip(group);
  }
}

void ChestOpening::OnBurstEnd_() {
  // This also cancels the timers. After a tap on skip, the timed end would otherwise come here
  // again and start another card over the first.
  CloseBurst_();
  PlayNextCard_();
}

// What has no performance, such as a chest inside the chest, is passed over: the list shows it.
void ChestOpening::PlayNextCard_() {
  while (!cards_.empty()) {
    const PurchasePackDefine group = GroupOf(cards_.front());
    cards_.pop_front();
    playing_ = performances_->GetSkippablePerformanceHandler(group);
    if (!playing_) continue;
    // The number is of cards left after this one: a chest of three shows 3 during the burst, then
    // 2, 1 and 0.
    if (counter_->IsViewActive()) counter_->View().SetAmount(Count(cards_));
    playing_->Play(group, {this, &ChestOpening::PlayNextCard_});
    return;
  }
  playing_ = nullptr;
  CloseCounter_();
  // Comes last, so that a callback which starts another opening finds this one finished.
  onEnd_.RunOnce();
}

void ChestOpening::CloseBurst_() {
  eventInvoker_.CancelAllInvoke();
  if (burst_->IsViewActive()) burst_->View().Hide();
}

void ChestOpening::CloseCounter_() {
  if (counter_->IsViewActive()) counter_->View().Hide();
}

void ClaimChestPerformanceHandler::Open_(const PurchasePackDefine& reward) {
  // The callback keeps its own copy of the reward, since it runs only after the last card, when
  // `Open_` has long returned.
  opening_->Play(reward.AwardType, reward.ChestID, InChestRewardDataSorter::SortByPerformancePriority(reward.Awards),
                 [this, reward] {
                   onListOpened_();
                   list_->OpenPanel({reward}, [this] { OnNeedEndPlay_(); });
                 });
}

void ClaimChestPerformanceHandler::Close_() {
  // Must precede closing the list, because it drops the callback that would open it.
  opening_->SkipRest();
  list_->ClosePanel();
}

}  // namespace zandrel
