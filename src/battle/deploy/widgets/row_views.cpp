/*
 * Drives the hero's place beside each row. A place shows one of three looks at a time, and the
 * used look has an idle and a selected form. Hero data and look are set by separate calls, and the
 * outer view adds the flights of a card from the hand or from another row.
 */
#include "battle/deploy/widgets/row_views.h"

#include "engine/animation/tween.h"

namespace zandrel {
namespace {

constexpr float kSelectedScale = 1.1f;
constexpr float kSelectSeconds = 0.12f;

}  // namespace

REGISTER_VIEW(DispatchHeroCardView)

void DispatchSingleHeroCardView::SetHero(const BattleHeroCardSlotData& hero) {
  Face->SetHero(hero);
  Face->Attack->SetBaseAttack(hero.HeroBaseAttack);
  Face->Attack->SetIsBurning(hero.Burn);
  Face->Curse->SetCurrentCursedDirectly(hero.CurrentCursedAmount);
  // Only stored here. SetUsed_ reads it for the clear button, so SetHero has to come before the
  // used or selected state is set.
  canClear_ = !hero.Mad;
}

void DispatchSingleHeroCardView::ForceSetAtk(Color color, int attack) {
  Face->Attack->ForceSetAtk(static_cast<float>(attack));
  Face->Attack->ForceSetColor(color);
}

void DispatchSingleHeroCardView::SetPosBuffIcon(const RowPosBuffData& data) {
  PosBuffButton->SetVisible(data.Active);
  posBuffIcon_->SetSprite(data.BuffIcon);
  posBuffIsMulti_->SetActive(data.IsMulti);
}

void DispatchSingleHeroCardView::SetSkillActivateEffect(bool active) {
  skillFires_->SetActive(active);
  skillHalo_->SetActive(active);
}

void DispatchSingleHeroCardView::SetButtonsEnabled(bool enabled) {
  Face->SetClicksEnabled(enabled);
  WaitingButton->SetButtonEnabled(enabled);
  ClearButton->SetButtonEnabled(enabled);
}

void DispatchSingleHeroCardView::SetLook_(const Object& look) {
  // Compares addresses, so the look must be one of these three members; anything else would switch
  // all of them off.
  for (Object* each : {&*blank_, &*waiting_, &*used_}) each->SetActive(each == &look);
}

void DispatchSingleHeroCardView::SetUsed_(bool isSelected) {
  SetLook_(*used_);
  Face->SetSelected(isSelected);
  skillMarks_->SetActive(!isSelected);
  // A mad hero can still be selected, with its face marked and enlarged, but gets no clear button.
  ClearButton->SetVisible(isSelected && canClear_);
  Tween::Scale(*used_, isSelected ? kSelectedScale : 1, {.Seconds = kSelectSeconds, .Ease = Ease::EaseOutBack});
}

void DispatchHeroCardView::PlayMoveHeroCardFromDeployAnim(int targetRow, int deployHeroIndex) {
  // The target row's own face flies, so that row should already hold the hero; only the starting
  // point comes from the hand.
  rows_[targetRow].Face->FlyFrom(handPoints_[deployHeroIndex].Rect().WorldPosition());
}

void DispatchHeroCardView::PlayMoveHeroCardFromDispatch(int targetRow, int fromRow) {
  rows_[targetRow].Face->FlyFrom(rows_[fromRow].GetRect().WorldPosition());
}

}  // namespace zandrel
