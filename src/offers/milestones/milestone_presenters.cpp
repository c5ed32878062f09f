/*
 * Stands between the screen's flow and its views, and turns a tap on a view into package and
 * milestone indexes. The reward views are built once per opening and refilled for each package, so
 * a view's position is its milestone index. currentPackageIndex_ supplies the other half, and is
 * read at the tap.
 */
#include "offers/milestones/milestone_presenters.h"

#include "rewards/common_award_observer.h"

namespace zandrel {

// A chest is unlocked only when its package is bought and its target reached: reached but not
// bought is still locked, and one already taken is not.
bool GiftPackMilestonePresenter::IsLockedChest(const RewardData& data) {
  const CommonAwardType type = data.Content.Type();
  const bool isChest = type == CommonAwardType::Chest || type == CommonAwardType::AutoChest;
  return isChest && (data.StateData.State == RewardState::TargetNotReached || !data.StateData.IsPackagePurchased);
}

Object& GiftPackMilestonePresenter::BuildContent_(const AwardDefine& award, Callback<> onClick) const {
  return awards_->GetInteractiveAwardObject(award, std::move(onClick));
}

void GiftPackMilestonePresenter::BuildMilestoneRewardViews() {
  rewardViews_ = view_->BuildMilestoneRewardViews(kMaxRewardNumber);
}

void GiftPackMilestonePresenter::DestroyAllMilestoneRewardViews() {
  view_->DestroyAllMilestoneRewardViews();
  // With the list empty, later calls to fill or update a reward find no view and do nothing.
  rewardViews_.clear();
}

void GiftPackMilestonePresenter::SetTagActiveIndex(int index) {
  tags_->Show(index);
  currentPackageIndex_ = index;
}

void GiftPackMilestonePresenter::SetPackageData(const PackageData& data) {
  // Must come first: it picks the immediate reward's state, and the content goes into that state's
  // slot.
  view_->SetPackage(data);
  view_->ImmediatelyRewardView().SetContentView(BuildContent_(data.ImmediatelyReward.Content, {}),
                                                IsLockedChest(data.ImmediatelyReward));
}

void GiftPackMilestonePresenter::SetMilestoneRewardDatas(const std::vector<RewardData>& datas) {
  // With 3 rewards and 5 views, views 0 to 2 are filled; SetPackage's layout hides the rest.
  for (int index = 0; index < std::min(Count(datas), Count(rewardViews_)); ++index) {
    const RewardData& data = datas[index];
    GiftPackMilestoneRewardView& view = *rewardViews_[index];
    view.SetStateData(data.StateData);
    const bool isLockedChest = IsLockedChest(data);
    Callback<> onClick;
    // A reward that isn't a chest gets the claim action even before its target is reached, and the
    // server's answer decides.
    if (!isLockedChest) onClick = [this, index] { onClaimMilestoneReward_(currentPackageIndex_, index); };
    view.SetContentView(BuildContent_(data.Content, onClick), isLockedChest);
  }
}

void GiftPackMilestonePresenter::OnMilestoneRewardClaimed(int milestoneIndex, const RewardData& data) {
  if (!HasIndex(rewardViews_, milestoneIndex)) return;
  GiftPackMilestoneRewardView& view = *rewardViews_[milestoneIndex];
  view.SetStateData(data.StateData);
  // The empty action takes the claim off the reward, and a chest just claimed is no longer locked.
  view.SetContentView(BuildContent_(data.Content, {}), false);
}

void GiftPackMilestonePresenter::RegisterOnNeedOpenPackageEvent(Callback<int> action) {
  tags_->RegisterOnTagClick([this, action](int index) {
    action(index);
    currentPackageIndex_ = index;
  });
}

void GiftPackMilestonePresenter::RegisterOnPurchasePackageClick(Callback<int> action) {
  view_->RegisterOnPurchaseButtonClick([this, action] { action(currentPackageIndex_); });
}

}  // namespace zandrel
