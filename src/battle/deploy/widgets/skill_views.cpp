/*
 * Writes skill data into the manual and into the dialog that compares a hero's two forms. Both use
 * the same detail view, start hidden and wire their closing buttons during set-up. Filling them
 * doesn't show them, so the caller fills first and then shows.
 */
#include "battle/deploy/widgets/skill_views.h"

namespace zandrel {

REGISTER_VIEW(HeroSkillManualView)
REGISTER_VIEW(EvoHeroDoubleCheckDialogView)

void SkillDetailView::SetData(const HeroSkillManualData& data) {
  name_->SetText(data.SkillName);
  conditions_->SetText(data.SkillConditions);
  description_->SetText(data.SkillDescription);
  icon_->SetSprite(data.SkillIcon);
  multiSkill_->SetActive(data.HasMultiSkill);
  // A hero that can't evolve gets neither mark; for the others the state lights one of the two.
  normalForm_->SetActive(data.CanEvo && data.HeroTransState == HeroTransState::Normal);
  evolvedForm_->SetActive(data.CanEvo && data.HeroTransState == HeroTransState::Evolve);
}

void ManualCounterView::SetData(const CounterInManualData& data) {
  SetVisible(data.NeedShow);
  current_->SetText(std::to_string(data.Current));
  max_->SetText(Format("/{0}", data.Max));
}

void HeroSkillManualView::SetUpHook_() {
  close_->RegisterOnClick({this, &HeroSkillManualView::Hide});
  Hide();
}

void HeroSkillManualView::SetSkillDetail(const HeroSkillManualData& data) {
  heroName_->SetText(data.HeroName);
  skill_->SetData(data);
  std::string lines;
  for (const auto& keyword : data.SkillDescriptions) {
    // The break goes before each entry but the first, so two keywords give two lines and no blank
    // one at the end.
    lines += Format("{0}<color=#ffe29a>{1}</color>  {2}", lines.empty() ? "" : "\n", keyword.Name, keyword.Description);
  }
  keywords_->SetText(lines);
  // Without keywords the string stays empty and the label is hidden.
  keywords_->SetVisible(!lines.empty());
}

void EvoHeroDoubleCheckDialogView::SetUpHook_() {
  close_->RegisterOnClick({this, &EvoHeroDoubleCheckDialogView::Hide});
  cancel_->RegisterOnClick({this, &EvoHeroDoubleCheckDialogView::Hide});
  Hide();
}

void EvoHeroDoubleCheckDialogView::SetSkillDetail(const HeroSkillManualData& current,
                                                  const HeroSkillManualData& afterSwitch) {
  current_->SetData(current);
  afterSwitch_->SetData(afterSwitch);
}

void EvoHeroDoubleCheckDialogView::SetConfirmButtonState(bool hasEvolved) {
  // Exactly one of the two buttons is visible, in the same place in the flow: confirm before the
  // change, the other after it.
  confirm_->SetVisible(!hasEvolved);
  hasEvolved_->SetVisible(hasEvolved);
}

void EvoHeroDoubleCheckDialogView::RegisterOnClickConfirm(Callback<> action) {
  confirm_->RegisterOnClick([this, action = std::move(action)] {
    // Hides first, so an action that shows the dialog again isn't undone by it.
    Hide();
    action();
  });
}

}  // namespace zandrel
