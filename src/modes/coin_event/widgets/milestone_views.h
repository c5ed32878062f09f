// A milestone of a lottery's draws: the draws that reach it, and its award in its state.
#pragma once

#include "framework/view/view.h"
#include "net/protocols/common/awards.h"
#include "rewards/model/novice_login.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

class CommonAwardObserver;

struct LotteryMilestoneData {
  int TargetCount = 0;
  NoviceLoginAwardClaimState ClaimState = NoviceLoginAwardClaimState::Locked;
  zandrel::AwardDefine AwardDefine;
  Callback<> OnClaim;  // Only a claimable one is tapped to claim; a locked chest tells what it holds.
};

// Template modes/lottery_milestone: the draws that reach a milestone, and its award in its state.
class LotteryMilestoneView : public UIViewBase {
 public:
  void SetData(const LotteryMilestoneData& data);

 private:
  Inject<CommonAwardObserver> awards_;
  Child<UITextView> target_{this, "target"};
  Child<ClaimAwardStateContentView> award_{this, "award"};
};

}  // namespace zandrel
