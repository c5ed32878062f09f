/*
 * Chooses the colour of an attack number either from a multiplier, compared with 1, or from a
 * current attack, compared with the hero's base attack.
 */
#include "battle/model/attack_colors.h"

#include "battle/model/rules/hero_slot_rules.h"

namespace zandrel {

HeroAttackBuffState HeroAttackTextColorParser::GetHeroAttackBuffState(float multiple) {
  if (multiple > 1) return HeroAttackBuffState::Buff;
  // Zero and negative multiples count as Normal, not as a nerf.
  return multiple > 0 && multiple < 1 ? HeroAttackBuffState::Nerf : HeroAttackBuffState::Normal;
}

Color HeroAttackTextColorParser::GetHeroAttackColor(HeroAttackBuffState state) const {
  if (state == HeroAttackBuffState::Buff) return colors_->BuffColor;
  return state == HeroAttackBuffState::Nerf ? colors_->NerfColor : colors_->NormalColor;
}

Color HeroAttackTextColorParser::GetHeroAttackColor(const HeroSlot& slot, float currentAttack) const {
  if (currentAttack > slot.Hero.Attack) return colors_->BuffColor;
  return currentAttack < slot.Hero.Attack ? colors_->NerfColor : colors_->NormalColor;
}

Color HeroAttackTextColorParser::GetHeroAttackColor(const HeroSlot& slot) const {
  // Both factors are multiplied first, so they can offset each other: 1.5 and 0.5 give 0.75, a
  // nerf.
  return GetHeroAttackColor(HeroSlotParseTool::GetHeroIncAtk(slot) * HeroSlotParseTool::GetHeroDecAtk(slot));
}

}  // namespace zandrel
