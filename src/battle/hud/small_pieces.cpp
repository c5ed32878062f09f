#include "battle/hud/small_pieces.h"

#include <algorithm>

#include "battle/model/rules/hero_slot_rules.h"
#include "battle/model/state/player_info.h"
#include "heroes/model/hero_skills.h"

namespace zandrel {

REGISTER_VIEW(DeployWinStarView)
REGISTER_VIEW(UseNormalSkillButtonView)

void DeployWinStarView::SetWinStar(int count) { number_->SetText(ToText(count)); }

void DeployWinStarPresenter::OpenPanel() {
  const PlayerInfoData& self = playerInfo_->GetSelfInfo();
  view_->SetWinStar(self.WinStar);
  view_->SetVisible(std::ranges::any_of(self.HeroSlots, [this](const auto& slot) { return HasWinStarSkill_(slot); }));
}

bool DeployWinStarPresenter::HasWinStarSkill_(const HeroSlot& slot) const {
  return std::ranges::any_of(slot.Hero.Skill.GetDisplaySkillEffectIDs(slot.Hero.ActiveSkillGroup), [this](int id) {
    return HeroSkillEffectTypeParseTool::CheckIsWinStartSkill(effects_->GetDefine(id).EffectType);
  });
}

HeroAttackBuffState HeroAttackTextColorParser::GetHeroAttackBuffState(float multiple) {
  if (multiple > 1) return HeroAttackBuffState::Buff;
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
  return GetHeroAttackColor(HeroSlotParseTool::GetHeroIncAtk(slot) * HeroSlotParseTool::GetHeroDecAtk(slot));
}

}  // namespace zandrel
