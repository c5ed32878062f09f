/*
 * Joins the A and B effect lists of a hero skill and tells when a rule brings B into play.
 */
#include "net/protocols/heroes/skills.h"

namespace zandrel {

bool HeroSkillDefine::NeedGetAllSkill() const {
  return RowBattleResultRule == RowBattleResultRule::WinAndLose || RoundCountRule == RoundCountRule::OddAndEven;
}

std::vector<int> HeroSkillDefine::GetAllSkillIds() const {
  std::vector<int> ids = SkillEffectIDs_A;
  ids.insert(ids.end(), SkillEffectIDs_B.begin(), SkillEffectIDs_B.end());
  return ids;
}

// With one id in each list this is false, even when both lists apply.
bool HeroSkillDefine::IsMultiSkill() const {
  return SkillEffectIDs_A.size() > 1 || (NeedGetAllSkill() && SkillEffectIDs_B.size() > 1);
}

}  // namespace zandrel
