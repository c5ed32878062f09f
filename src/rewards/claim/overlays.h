// What lies over the performances: the strip of rewards to come, the count of a chest's cards, and the skip button.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "framework/inject/inject.h"
#include "framework/inject/switch_scene_observer.h"
#include "framework/view/view_factory.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"

namespace zandrel {

class CommonAwardObserver;

class PreviewRewardsView : public UIViewBase {
 public:
  void SetRewards(const std::vector<AwardContentData>& rewards);

 private:
  void SetUpHook_() override { Hide(); }

  ViewList<AwardTileView> slots_{this, "slots", "rewards/claim/preview_slot"};
};

class PreviewRewardsPresenter {
 public:
  // The first few groups. Like chests that follow one another share an entry.
  static std::vector<AwardDefine> BuildEntries(const std::vector<PurchasePackDefine>& groups);

  // A single group gets no strip unless that is forced.
  void OpenPanel(const std::vector<PurchasePackDefine>& groups, bool forcePreview = false);
  void RefreshPanel(const std::vector<PurchasePackDefine>& groups);
  void ClosePanel();

 private:
  Inject<CommonAwardObserver> awards_;
  Inject<ILazyViewFactory<PreviewRewardsView>> view_;
};

class ClaimChestRemainRewardAmountView : public UIViewBase {
 public:
  void SetAmount(int amount);

 private:
  void SetUpHook_() override { Hide(); }

  Child<UITextView> amount_{this, "amount"};
  Child<Animator> badge_{this, "badge"};
};

class SkipRewardPerformanceView : public UIButtonView {};

class SkipRewardPerformancePresenter {
 public:
  // The tutorials have no skip button.
  void OpenPanel(Callback<> onClick);
  void ClosePanel();

 private:
  Inject<SwitchSceneObserver> scenes_;
  Inject<ILazyViewFactory<SkipRewardPerformanceView>> view_;
};

}  // namespace zandrel
