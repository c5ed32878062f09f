/*
 * Shows the player's win stars during deployment, but only if a hero in the hand has a skill that
 * uses them. Opening the panel reads the player's current state, so it has to be opened again to
 * show a later change.
 */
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
  // Sets the visibility both ways: a hand without such a skill, or with no slots, hides a panel
  // that was open.
  view_->SetVisible(std::ranges::any_of(self.HeroSlots, [this](const auto& slot) { return HasWinStarSkill_(slot); }));
}

bool DeployWinStarPresenter::HasWinStarSkill_(const HeroSlot& slot) const {
  // Looks only at the effects of the hero's active skill group, and stops at the first match.
  return std::ranges::any_of(slot.Hero.Skill.GetDisplaySkillEffectIDs(slot.Hero.ActiveSkillGroup), [this](int id) {
    return HeroSkillEffectTypeParseTool::CheckIsWinStartSkill(effects_->GetDefine(id).EffectType);
  });
}

}  // namespace zandrel
