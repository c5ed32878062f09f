// Plays the groups of a grant one after another, and keeps those not yet seen on file.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "rewards/claim/performance_handler.h"
#include "rewards/model/reward_groups.h"

namespace zandrel {

class ChestRewardListPresenter;
class ClaimChestPerformanceHandler;
class ClaimRewardPerformanceClassificateFacade;
class PreviewRewardsPresenter;
class SkipRewardPerformancePresenter;

// Serves one flow at a time: a new start overwrites the groups and the end callback of the last.
class ClaimSkippableRewardPerformanceFacade {
 public:
  void StartFlow(const std::vector<PurchasePackDefine>& groups, Callback<> onEnd);

 private:
  void PlayNext_();
  void SkipPerformance_();
  // Chests go to the chest handler, other groups to the classification, whose answer may be null.
  ClaimSkippableRewardPerformanceHandlerBase* HandlerOf_(const PurchasePackDefine& group);

  Inject<ClaimRewardPerformanceClassificateFacade> performances_;
  Inject<ClaimChestPerformanceHandler> chest_;
  Inject<PreviewRewardsPresenter> preview_;
  Inject<SkipRewardPerformancePresenter> skip_;
  Inject<ChestRewardListPresenter> list_;
  RecordClaimRewardPerformanceDataTxtModel record_;
  // Never shortened during a flow, so the list after a skip also shows groups already played.
  std::vector<PurchasePackDefine> total_;
  std::vector<PurchasePackDefine> waiting_;
  // Not owned. Null before the first group and after a group without a handler, hence the check
  // before `EndPlay`.
  ClaimSkippableRewardPerformanceHandlerBase* playing_ = nullptr;
  Callback<> onEnd_;
};

}  // namespace zandrel
