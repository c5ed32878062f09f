// A hero's skill spelled out: in the manual that a long press opens, and twice in the dialog that changes its form.
#pragma once

#include "battle/deploy/model/skill_manual_data.h"
#include "engine/widgets/image.h"
#include "ui/widgets/button_view.h"
#include "ui/widgets/text_view.h"

namespace zandrel {

// One form of one skill. It is plain output with no state of its own, which lets the dialog hold
// two side by side.
class SkillDetailView : public UIViewBase {
 public:
  void SetData(const HeroSkillManualData& data);

 private:
  Child<UITextView> name_{this, "skill_name"};
  Child<UITextView> conditions_{this, "conditions"};
  Child<UITextView> description_{this, "description"};
  Child<Image> icon_{this, "skill_icon"};
  Child<Object> multiSkill_{this, "multi_skill"};
  Child<Object> normalForm_{this, "normal_form"};
  Child<Object> evolvedForm_{this, "evolved_form"};
};

// A current value over its maximum, such as 2 and /5. It hides itself when the data says it isn't
// needed, so callers pass the data on without checking.
class ManualCounterView : public UIViewBase {
 public:
  void SetData(const CounterInManualData& data);

 private:
  Child<UITextView> current_{this, "current"};
  Child<UITextView> max_{this, "max"};
};

// The close button only hides the manual; its content remains until the next call fills it.
class HeroSkillManualView : public UIViewBase {
 public:
  void SetSkillDetail(const HeroSkillManualData& data);
  // SetSkillDetail doesn't touch the counters. Set both for each hero, or the previous hero's
  // numbers stay on show.
  void SetRevengeData(const CounterInManualData& data) { revenge_->SetData(data); }
  void SetWinStarData(const CounterInManualData& data) { winStar_->SetData(data); }

 private:
  void SetUpHook_() override;

  Child<UITextView> heroName_{this, "hero_name"};
  Child<SkillDetailView> skill_{this, "skill"};
  Child<UITextView> keywords_{this, "keywords"};
  Child<ManualCounterView> revenge_{this, "revenge"};
  Child<ManualCounterView> winStar_{this, "win_star"};
  Child<UIButtonView> close_{this, "close"};
};

// Confirming and cancelling both hide it.
class EvoHeroDoubleCheckDialogView : public UIViewBase {
 public:
  // The order matters: the form the hero has now, then the one it would change to.
  void SetSkillDetail(const HeroSkillManualData& current, const HeroSkillManualData& afterSwitch);
  void SetConfirmButtonState(bool hasEvolved);
  // The action runs after the dialog has been hidden.
  void RegisterOnClickConfirm(Callback<> action);
  // Unlike confirm, the action is passed straight to the button, so the dialog stays open unless
  // the action hides it.
  void RegisterOnClickHasEvolved(Callback<> action) { hasEvolved_->RegisterOnClick(std::move(action)); }

 private:
  void SetUpHook_() override;

  Child<SkillDetailView> current_{this, "current"};
  Child<SkillDetailView> afterSwitch_{this, "after"};
  Child<UIButtonView> close_{this, "close"};
  Child<UIButtonView> cancel_{this, "cancel"};
  Child<UIButtonView> confirm_{this, "confirm"};
  Child<UIButtonView> hasEvolved_{this, "used"};
};

}  // namespace zandrel
