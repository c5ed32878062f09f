/*
 * Shows a track reward's awards and marks its state; contents and state are set separately, in
 * either order.
 */
#include "rewards/widgets/reward_slot.h"

#include "rewards/model/award_content.h"

namespace zandrel {

REGISTER_VIEW(ArenaRewardTypeView)

void ArenaRewardTypeView::SetRewardContents(const std::vector<AwardContentData>& contents) {
  for (int i = 0; i < Count(tiles_); ++i) {
    // Tiles beyond the contents are hidden, and contents beyond the tiles are left out.
    tiles_[i].SetVisible(HasIndex(contents, i));
    if (HasIndex(contents, i)) tiles_[i].SetContent(contents[i]);
  }
  choiceMark_->SetActive(contents.size() > 1);
  awards_->SetTouchable(false);
}

void ArenaRewardTypeView::SetRewardType(ArenaRewardState state) {
  constexpr Color kCovered{0.5f, 0.5f, 0.6f, 1};
  // PleaseOrderClaim is neither covered nor marked, so it shows the plain awards.
  const bool isCovered = state == ArenaRewardState::Lock || state == ArenaRewardState::AlreadyClaimed;
  awards_->SetTint(isCovered ? kCovered : Color{});
  lockedMark_->SetActive(state == ArenaRewardState::Lock);
  canReceivedObj_->SetActive(state == ArenaRewardState::EnableClaim);
  alreadyReceived_->SetActive(state == ArenaRewardState::AlreadyClaimed);
  claimAnimator_->Play(state == ArenaRewardState::EnableClaim ? "CueReceive" : "Idle");
}

void ArenaRewardTypeView::ShowGlowAnim() {
  // Leaves the tint and the other marks as they were; the next SetRewardType decides the glow
  // anew.
  claimAnimator_->Play("CueReceive");
  canReceivedObj_->SetActive(true);
}

}  // namespace zandrel
