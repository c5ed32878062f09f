// A reward on a track, such as the trophy road: one or two awards, marked as locked, claimable or claimed.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "rewards/widgets/award_views.h"
#include "ui/widgets/button_view.h"

namespace zandrel {

enum class ArenaRewardState { Lock, EnableClaim, PleaseOrderClaim, AlreadyClaimed };

// Template: arena/reward_slot.
class ArenaRewardTypeView : public UIViewBase {
 public:
  void RegisterOnClickReward(Callback<> action) { button_->RegisterOnClick(std::move(action)); }
  // Two contents are offered as a choice.
  void SetRewardContents(const std::vector<AwardContentData>& contents);
  void SetRewardType(ArenaRewardState state);
  // Marks the reward as the next to claim, whatever the state it was set in.
  void ShowGlowAnim();

 private:
  Child<UIButtonView> button_{this, ""};
  Child<Animator> claimAnimator_{this, ""};
  Child<Object> awards_{this, "awards"};
  Children<AwardTileView> tiles_{this, "tile"};
  Child<Object> choiceMark_{this, "or"};
  Child<Object> lockedMark_{this, "locked"};
  Child<Object> canReceivedObj_{this, "claimable"};
  Child<Object> alreadyReceived_{this, "claimed"};
};

}  // namespace zandrel
