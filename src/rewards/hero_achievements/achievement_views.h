// The panel of a hero's achievements: its start task until that is claimed, and then its lines.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/box.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/widgets/hero_portraits.h"
#include "rewards/widgets/award_views.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One row of the panel, for the start task or for one line. The facade builds it complete, and the
// row only displays it.
struct HeroAchievementContentData {
  int RankCount = 0;  // The steps of the line; the start task has none.
  // Counts from 0, so 0 lights the first mark.
  int RankStepIndex = 0;
  AchievementProcessState State = AchievementProcessState::None;
  // The filled share of the bar, from a progress that the facade caps at 1: 3 of 12 gives 0.25,
  // and 15 of 12 gives 1.
  float AchievementProgress = 0;
  std::string ProgressText;
  // The state in here drives the award view and also picks the wording of the row's done label.
  ClaimAwardStateContentData AwardData;
  std::string LocalLockAchievement;
  std::string LocalAchievementName;
};

// SetContent writes every child on each call, so a row can be given other data without being
// cleared first.
class HeroAchievementContentView : public RectGUIViewBase {
 public:
  void SetContent(const HeroAchievementContentData& data);

 private:
  // This group and the next run in parallel: position i in both belongs to step i of the line.
  Children<Object> steps_{this, "step"};
  Children<Object> currentSteps_{this, "step_on"};
  Children<Object> processes_{this, "process"};  // By AchievementProcessState.
  Child<Box> fill_{this, "progress/fill"};
  Child<UITextView> progress_{this, "progress/label"};
  Child<ClaimAwardStateContentView> award_{this, "award"};
  Child<UITextView> lock_{this, "locked"};
  Child<UITextView> name_{this, "task"};
  Child<UITextView> done_{this, "done"};
};

// The whole panel for one hero. Contents holds either the start task or the lines that follow it,
// never both.
struct HeroAchievementData {
  int AvatarID = 0;
  // An empty text hides the label.
  std::string Unlock;  // Only with the start task.
  std::vector<HeroAchievementContentData> Contents;
};

class HeroAchievementView : public UIViewBase {
 public:
  void RegisterOnClickCancelButton(Callback<> action) { cancel_->RegisterOnClick(std::move(action)); }
  void SetContent(const HeroAchievementData& data);
  // The help button opens the manual through this, and the facade closes it when the panel opens
  // and when a touch begins.
  void SetManualActive(bool active) { manual_->SetActive(active); }
  // Covers the portrait alone, the one child here whose assets are released by hand. The facade
  // calls it after hiding the panel.
  void ReleaseAllAssets() { portrait_->ReleaseAllAssets(); }

 private:
  void SetUpHook_() override;

  Child<UIButtonView> cancel_{this, "close"};
  Child<UIButtonView> manualButton_{this, "help"};
  Child<Object> manual_{this, "manual"};
  Child<HeroFlatPortraitView> portrait_{this, "hero_portrait"};
  Child<UITextView> unlock_{this, "unlock"};
  ViewList<HeroAchievementContentView> rows_{this, "rows", "heroes/parts/achievement"};
};

}  // namespace zandrel
