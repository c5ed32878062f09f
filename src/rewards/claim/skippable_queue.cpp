/*
 * Plays reward groups in order, each handler calling back into `PlayNext_` when its group is over.
 * `waiting_` shrinks as groups start, while `total_` keeps them all for the list shown after a
 * skip. Whether played through or skipped, the flow ends in `onEnd_`.
 */
#include "rewards/claim/skippable_queue.h"

#include "rewards/claim/chest_performance.h"
#include "rewards/claim/classification.h"
#include "rewards/claim/overlays.h"
#include "rewards/claim/reward_list.h"
#include "rewards/model/award_types.h"

namespace zandrel {

void ClaimSkippableRewardPerformanceFacade::StartFlow(const std::vector<PurchasePackDefine>& groups, Callback<> onEnd) {
  total_ = waiting_ = groups;
  onEnd_ = std::move(onEnd);
  record_.RecordRewards(total_);
  performances_->ClearCachedData();
  preview_->OpenPanel(waiting_);
  skip_->OpenPanel({this, &ClaimSkippableRewardPerformanceFacade::SkipPerformance_});
  // A chest that comes last keeps the skip button until its own list opens; with groups still
  // waiting, the button stays.
  chest_->RegisterOnListOpened([this] {
    if (waiting_.empty()) skip_->ClosePanel();
  });
  PlayNext_();
}

void ClaimSkippableRewardPerformanceFacade::PlayNext_() {
  if (waiting_.empty()) {
    skip_->ClosePanel();
    onEnd_.RunOnce();
    return;
  }
  const PurchasePackDefine group = waiting_.front();
  if (waiting_.size() == 1 && !IsChestAward(group.AwardType)) skip_->ClosePanel();
  preview_->RefreshPanel(waiting_);
  // Recorded before the erase, so the group about to play is still on file if the flow is
  // interrupted during it.
  record_.RecordRewards(waiting_);
  waiting_.erase(waiting_.begin());

  playing_ = HandlerOf_(group);
  // A group without a handler is passed over and the next one starts.
  if (!playing_) return PlayNext_();
  playing_->Play(group, {this, &ClaimSkippableRewardPerformanceFacade::PlayNext_});
}

void ClaimSkippableRewardPerformanceFacade::SkipPerformance_() {
  if (playing_) playing_->EndPlay();
  // `waiting_` is emptied before the handlers run; each group not yet started still gets its
  // `Skip`.
  for (const PurchasePackDefine& group : std::exchange(waiting_, {})) {
    if (auto* handler = HandlerOf_(group)) handler->Skip(group);
  }
  skip_->ClosePanel();
  preview_->ClosePanel();
  record_.ClearRewards();
  list_->OpenPanel(total_, [this] { onEnd_.RunOnce(); });
}

ClaimSkippableRewardPerformanceHandlerBase* ClaimSkippableRewardPerformanceFacade::HandlerOf_(
    const PurchasePackDefine& group) {
  return IsChestAward(group.AwardType) ? chest_.Get() : performances_->GetSkippablePerformanceHandler(group);
}

}  // namespace zandrel
