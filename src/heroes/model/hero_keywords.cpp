/*
 * Both queries take the same walk, from the hero's skill id in the given form to the skill's
 * define and on to the type of each of its effects, and then put those types to the keyword table.
 */
#include "heroes/model/hero_keywords.h"

#include <algorithm>

#include "heroes/model/hero_skills.h"

namespace zandrel {

std::vector<LocalizationHeroSkillEffectDescriptionData> HeroSkillEffectDescriptionParser::GetDescriptionDatas(
    int heroId, HeroTransState form) const {
  return keywords_->GetDescriptionDatas(GetEffectTypes_(heroId, form));
}

bool HeroSkillEffectDescriptionParser::HasDescription(int heroId, HeroTransState form) const {
  return std::ranges::any_of(GetEffectTypes_(heroId, form),
                             [this](EffectType type) { return keywords_->HasDescription(type); });
}

std::vector<EffectType> HeroSkillEffectDescriptionParser::GetEffectTypes_(int heroId, HeroTransState form) const {
  // Types keep the order of the effects and may repeat, as nothing is removed here.
  std::vector<EffectType> types;
  for (const int effectId : skills_->GetDefine(table_->GetSkillIDById(heroId, form)).GetAllSkillIds()) {
    types.push_back(effects_->GetDefine(effectId).EffectType);
  }
  return types;
}

}  // namespace zandrel
