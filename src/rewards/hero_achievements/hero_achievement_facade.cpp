/*
 * Runs the panel of a hero's achievements: opening builds the rows from the stored progress, a
 * click on an award sends a claim, and a successful answer advances the stored progress and opens
 * the panel again. The infos model is the state that these steps share, so it must be updated
 * before the rows are rebuilt, or a claimed step would still look claimable.
 */
#include "rewards/hero_achievements/hero_achievement_facade.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/hero_tables.h"
#include "net/protocols/common/call_result.h"
#include "rewards/common_award_observer.h"
#include "rewards/hero_achievements/achievement_views.h"

namespace zandrel {
namespace {

using Task = ClaimHeroAchievementIndex;

// The entries stand in the order of the enum, since the task picks one by position. The 0 belongs
// to the start task, which is not a line of steps.
int StepCount(const HeroAchievementDefine& define, Task task) {
  const std::array counts = {0, Count(define.Achievement1), Count(define.Achievement2), Count(define.Achievement3)};
  return At(counts, task);
}

// Completed is tested first, so a finished task reads as Claimed whatever the second test would
// say. IsTaskClaimable also guards Claim_, so what a row offers and what a click may send follow
// the same rule.
ClaimAwardState AwardStateOf(const HeroAchievementBuildData& hero, Task task) {
  if (At(hero.CompositeInfo, task).Completed) return ClaimAwardState::Claimed;
  return IsTaskClaimable(hero.Define, hero.Info, task) ? ClaimAwardState::EnableClaim : ClaimAwardState::Locked;
}

}  // namespace

void HeroAchievementFacade::OpenPanel(int heroId) {
  heroId_ = heroId;
  // The view is used only inside the callback, because it may still have to load. The captured
  // heroId keeps this load on the hero it was asked for, even if heroId_ changes meanwhile.
  view_->Load([this, heroId] {
    HeroAchievementView& view = view_->View();
    view.RegisterOnClickCancelButton({this, &HeroAchievementFacade::Close_});
    view.SetContent(BuildData_(heroId));
    view.SetManualActive(false);
    view.Show();
  });
}

void HeroAchievementFacade::ShowAsRead() {
  // A closed panel needs no redraw, as the next opening builds its rows from the model anyway.
  if (view_->IsViewActive()) OpenPanel(heroId_);
}

void HeroAchievementFacade::OnUpdate() {
  if (!view_->IsViewActive() || view_->IsLoading()) return;
  // Any new touch closes the manual, wherever it lands.
  if (touches_->IsPlayerTouchBegan()) view_->View().SetManualActive(false);
}

HeroAchievementData HeroAchievementFacade::BuildData_(int heroId) {
  const HeroAchievementBuildData hero = parser_->GetBuildData(infos_->GetInfo(heroId));
  HeroAchievementData data{.AvatarID = skins_->GetSelfAvatarID(heroId)};
  const bool isStarted = hero.Info.StartQuestCompleted;
  if (!isStarted) data.Unlock = texts_->GetTextByKey("HeroAchievementUnlock_1", table_->GetHeroName(heroId));
  // Every line that can light the hero's red dot has a row, or the dot could never be put out.
  for (const Task task : EnumValues<Task>()) {
    // Before the start quest is completed this holds for the start task alone, and afterwards for
    // every task except it.
    const bool isDue = isStarted != (task == Task::StartAchievement);
    const bool exists = GetCurrentTask(hero.Define, hero.Info, task).AchievementType != HeroAchievementType::None;
    // BuildRow_ reads hero.Level at this task, so a task without an entry there has to be dropped
    // here.
    if (isDue && exists && HasIndex(hero.Level, task)) data.Contents.push_back(BuildRow_(hero, task));
  }
  return data;
}

HeroAchievementContentData HeroAchievementFacade::BuildRow_(const HeroAchievementBuildData& hero, Task task) {
  const HeroAchievementContentDefine step = GetCurrentTask(hero.Define, hero.Info, task);
  const CompositeAchievementInfo& info = At(hero.CompositeInfo, task);
  // The click is attached whatever the state of the award, so it is Claim_ that turns away a
  // locked or claimed one. The lambda copies the id, since the hero data it comes from is gone by
  // the time of a click.
  Object& award = awards_->GetInteractiveAwardObject(step.AwardDefine,
                                                     [this, heroId = hero.HeroId, task] { Claim_(heroId, task); });
  // The divisor is at least 1, so a target of 0 cannot divide by zero. Only the bar is capped: a
  // progress of 7 with a target of 5 fills it to 1, while the text still reads "7/5".
  return {.RankCount = StepCount(hero.Define, task),
          .RankStepIndex = info.Step,
          .State = hero.GetProcessState(task),
          .AchievementProgress =
              std::min(static_cast<float>(info.Progress) / static_cast<float>(std::max(step.TargetCount, 1)), 1.f),
          .ProgressText = Format("{0}/{1}", info.Progress, step.TargetCount),
          .AwardData = {AwardStateOf(hero, task), Handle(award)},
          .LocalLockAchievement = texts_->GetTextByKey("HeroAchievementTaskUnlocks_1", At(hero.Level, task)),
          .LocalAchievementName = texts_->GetTextByKey("Achievement" + EnumName(step.AchievementType))};
}

void HeroAchievementFacade::Claim_(int heroId, Task task) {
  // Looks the progress up again instead of relying on the row, which may have been built before it
  // changed. A task that cannot be claimed sends nothing.
  if (!IsTaskClaimable(defines_->GetDefine(heroId), infos_->GetInfo(heroId), task)) return;
  claim_->Send({.HeroID = heroId, .ClaimIndex = static_cast<int>(task)},
               [this, heroId, task](const ClaimHeroAchievementResultPackage& answer) {
                 // Any other result leaves the stored progress and the panel as they were.
                 if (answer.Result == CallResult::kSuccess) OnClaimed_(heroId, task, answer.AppliedAwards);
               });
}

void HeroAchievementFacade::OnClaimed_(int heroId, Task task, const std::vector<PurchasePackDefine>& awards) {
  // Works on a copy, which has to be stored back before OpenPanel below, because BuildData_ reads
  // the model.
  HeroAchievementInfo info = infos_->GetInfo(heroId);
  AdvanceTask(defines_->GetDefine(heroId), info, task);
  infos_->SetHeroCompleteAchievementState(info);
  // Registered before the flow starts, so that even a flow that ends at once still runs the
  // callback.
  rewards_->RegisterOnFlowEndOnce(onUpdateDetail_);
  rewards_->StartFlow(awards);
  OpenPanel(heroId);
}

void HeroAchievementFacade::Close_() {
  // The listener runs first, while the panel is still up. Hiding comes before the release, so the
  // portrait does not lose its picture in view of the player.
  onClose_();
  view_->View().Hide();
  view_->View().ReleaseAllAssets();
}

}  // namespace zandrel
