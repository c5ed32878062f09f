/*
 * Shows a challenge's awards before it is joined and reports the join, info and close clicks.
 * SetContent stores the id that the buttons later pass on, so it has to run before the view is
 * shown.
 */
#include "modes/challenges/dialogs/confirm_view.h"

#include "modes/challenges/challenge_builder.h"
#include "rewards/common_award_observer.h"

namespace zandrel {

REGISTER_VIEW(ConfirmChallengeView)

void ConfirmChallengeView::SetUpHook_() {
  join_->RegisterOnClick([this] { onJoin_(challengeId_); });
  info_->RegisterOnClick([this] { onInfo_(challengeId_); });
  close_->RegisterOnClick([this] { onClose_(); });
  Hide();
}

void ConfirmChallengeView::SetContent(const RewardContent& content, const ChallengeBuilder& builder,
                                      const CommonAwardObserver& awards) {
  challengeId_ = content.Define.ChallengeID;
  title_->SetLiteralText(content.Define.Content.Title);
  description_->SetText(content.Description);
  bigRewardTitle_->SetText(content.BigRewardText);
  freeTitle_->SetText(content.CommonText.FreeText);
  // The slots stay in CanNotGet here, where a click is ignored, so no claim callback is given.
  rewards_.Build(content.Define, awards, {});
  // A challenge without awards has no final one to show.
  bigRewardArea_->SetActive(!content.Define.AwardDefines.empty());
  // The final award sits at Count - 1, for example index 4 of 5; an empty list has no such index.
  if (!content.Define.AwardDefines.empty())
    awards.FillTile(*bigReward_, builder.GetAward(challengeId_, Count(content.Define.AwardDefines) - 1));
}

}  // namespace zandrel
