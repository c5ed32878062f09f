/*
 * Fills a milestone's slot by turning its claim state into a look and handing a newly obtained
 * award object to the state view, which owns it from then on.
 */
#include "rewards/widgets/milestone_slot.h"

#include "engine/base/checked.h"
#include "framework/text/format.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(NoviceLoginAwardSlotView)

void NoviceLoginAwardSlotView::SetData(const NoviceLoginAwardData& data) {
  // Indexed by the claim state, so the entries must keep that enum's order.
  constexpr ClaimAwardState kLooks[] = {ClaimAwardState::Claimed, ClaimAwardState::EnableClaim,
                                        ClaimAwardState::Unlocked};
  const bool canClaim = data.ClaimState == NoviceLoginAwardClaimState::CanClaim;
  day_->SetText(ToText(data.TargetCount));
  award_->SetState({At(kLooks, data.ClaimState),
                    awards_->GetInteractiveAwardObject(data.AwardDefine, canClaim ? data.OnClaim : nullptr)});
}

}  // namespace zandrel
