/*
 * Draws the achievements panel from data that is already worked out: the panel sets the portrait,
 * the unlock text and the rows, and each row sets its marks, bar, texts and award. Nothing here
 * reads game state, so a change appears only when SetContent is called again.
 */
#include "rewards/hero_achievements/achievement_views.h"

namespace zandrel {

REGISTER_VIEW(HeroAchievementView)

void HeroAchievementContentView::SetContent(const HeroAchievementContentData& data) {
  // With RankCount 3 and RankStepIndex 1, marks 0 to 2 are shown and only mark 1 is lit. One index
  // runs through both groups, so the layout needs a lit mark for each step mark.
  for (int i = 0; i < Count(steps_); ++i) {
    steps_[i].SetActive(i < data.RankCount);
    currentSteps_[i].SetActive(i == data.RankStepIndex);
  }
  // At most one of these objects is on, the one whose position equals the number of the state, so
  // the layout must follow the order of the enum.
  for (int i = 0; i < Count(processes_); ++i) processes_[i].SetActive(i == static_cast<int>(data.State));
  fill_->SetFillAmount(data.AchievementProgress);
  progress_->SetText(data.ProgressText);
  award_->SetState(data.AwardData);
  lock_->SetText(data.LocalLockAchievement);
  name_->SetText(data.LocalAchievementName);
  const bool isClaimed = data.AwardData.State == ClaimAwardState::Claimed;
  done_->SetTextByKey(isClaimed ? "HeroAchievementTaskCompleted" : "HeroAchievementClaimReward");
}

void HeroAchievementView::SetUpHook_() {
  manualButton_->RegisterOnClick([this] { SetManualActive(true); });
}

void HeroAchievementView::SetContent(const HeroAchievementData& data) {
  portrait_->SetAvatar(data.AvatarID);
  unlock_->SetVisible(!data.Unlock.empty());
  unlock_->SetText(data.Unlock);
  rows_.Show(data.Contents, [](HeroAchievementContentView& row, const HeroAchievementContentData& content) {
    row.SetContent(content);
  });
}

}  // namespace zandrel
