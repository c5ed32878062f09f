// The contest's levels, with the trophies that each needs and the ways to its rewards and trophy rules.
#pragma once

#include <string>

#include "engine/widgets/image.h"
#include "modes/contest/model/contest_state.h"
#include "ui/lists/view_list.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// Carries a level in two forms: ContestLv is the plain number for callbacks, and ContestLvViewData
// the icon and name to draw.
struct ContestBattleLvRuleContentViewData {
  int ContestLv = 0;
  ContestBattleLvViewData ContestLvViewData;
  int RequiredTrophies = 0;
  std::string Reward;
  std::string TrophyRule;
};

// A row doesn't remember its level. Its buttons report a bare click, so the callbacks registered
// on them have to carry the level number.
class ContestBattleLvRuleContentView : public UIViewBase {
 public:
  static constexpr const char* kTemplate = "modes/contest/level_row";

  void SetData(const ContestBattleLvRuleContentViewData& data);
  void RegisterOnRewardButtonClick(Callback<> action) { reward_->RegisterOnClick(std::move(action)); }
  void RegisterOnTrophyRuleButtonClick(Callback<> action) { trophyRule_->RegisterOnClick(std::move(action)); }

 private:
  Child<Image> icon_{this, "icon"};
  Child<UITextView> name_{this, "name"};
  Child<UITextView> trophies_{this, "trophies"};
  Child<UIButtonView> reward_{this, "reward"};
  // Lies inside the reward button, as its path shows, so it is hidden along with that button.
  Child<UITextView> rewardText_{this, "reward/label"};
  Child<UIButtonView> trophyRule_{this, "trophyRule"};
  Child<UITextView> trophyRuleText_{this, "trophyRule/label"};
};

// Trophies shows the player's total; each row in Levels shows what its level requires.
class ContestBattleLvRuleView : public UIViewBase {
 public:
  Child<UIButtonView> Close{this, "close"};
  Child<UITextView> Trophies{this, "trophies"};
  ViewList<ContestBattleLvRuleContentView> Levels{this, "levels", ContestBattleLvRuleContentView::kTemplate};

 private:
  // Keeps the dialog out of sight until its presenter calls Show.
  void SetUpHook_() override { Hide(); }
};

}  // namespace zandrel
