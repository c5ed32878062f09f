// The milestone packages' screen as its flow drives it: the tags, the package on show and its rewards.
#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "framework/inject/inject.h"
#include "offers/milestones/milestone_views.h"

namespace zandrel {

class CommonAwardObserver;

class GiftPackMilestonePresenter {
 public:
  static constexpr int kMaxRewardNumber = 5;

  void Show() { view_->Show(); }
  void Hide() { view_->Hide(); }
  void BuildMilestoneRewardViews();
  void DestroyAllMilestoneRewardViews();
  void SetTagDatas(const std::vector<PackageTagData>& datas) { tags_->SetTags(datas); }
  void SetTagActiveIndex(int index);
  int GetCurrentPackageIndex() const { return currentPackageIndex_; }
  void SetPackageData(const PackageData& data);
  void SetMilestoneRewardDatas(const std::vector<RewardData>& datas);
  void OnMilestoneRewardClaimed(int milestoneIndex, const RewardData& data);

  void RegisterOnNeedOpenPackageEvent(Callback<int> action);
  void RegisterOnNeedClosePanelEvent(Callback<> action) { tags_->RegisterOnClosePanelButtonClick(std::move(action)); }
  void RegisterOnClaimMilestoneRewardEvent(Callback<int, int> action) { onClaimMilestoneReward_ = std::move(action); }
  void RegisterOnPurchasePackageClick(Callback<int> action);

  // A chest that can't be claimed yet keeps its own tap, which tells what it holds.
  static bool IsLockedChest(const RewardData& data);

 private:
  Object& BuildContent_(const AwardDefine& award, Callback<> onClick) const;

  Inject<GiftPackMilestoneView> view_;
  Inject<GiftPackMilestoneTagsView> tags_;
  Inject<CommonAwardObserver> awards_;
  std::vector<Handle<GiftPackMilestoneRewardView>> rewardViews_;
  int currentPackageIndex_ = 0;
  Callback<int, int> onClaimMilestoneReward_;
};

}  // namespace zandrel
