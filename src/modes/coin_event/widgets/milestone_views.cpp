/*
 * Shows one milestone by translating its claim state into the look of the award widget and passing
 * the claim callback on.
 */
#include "modes/coin_event/widgets/milestone_views.h"

#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(LotteryMilestoneView)

void LotteryMilestoneView::SetData(const LotteryMilestoneData& data) {
  using enum NoviceLoginAwardClaimState;
  // Whatever is neither claimed nor claimable, the default Locked included, takes the Unlocked
  // look.
  const ClaimAwardState look = data.ClaimState == AlreadyClaim ? ClaimAwardState::Claimed
                               : data.ClaimState == CanClaim   ? ClaimAwardState::EnableClaim
                                                               : ClaimAwardState::Unlocked;
  target_->SetText(std::to_string(data.TargetCount));
  award_->SetState({look, awards_->GetInteractiveAwardObject(
                              data.AwardDefine, data.ClaimState == CanClaim ? data.OnClaim : Callback<>{})});
}

}  // namespace zandrel
