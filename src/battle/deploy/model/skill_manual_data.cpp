/*
 * Picks a form of the hero and the skill that goes with it, then looks up that skill's texts, icon
 * and keywords at the level of the form. Both public methods end in Describe_, so the two views
 * differ only in form and skill.
 */
#include "battle/deploy/model/skill_manual_data.h"

#include "heroes/model/hero_parser.h"

namespace zandrel {

HeroSkillManualData HeroSkillManualDataBuilder::GetData(const HeroCard& hero) const {
  return Describe_(hero, hero.EvoState, hero.Skill);
}

HeroSkillManualData HeroSkillManualDataBuilder::GetAfterSwitchEvoData(const HeroCard& hero) const {
  // Whether the hero can evolve isn't checked here; CanEvo in the result tells.
  if (hero.EvoState == HeroTransState::Normal) return Describe_(hero, HeroTransState::Evolve, hero.EvoSkill);
  return Describe_(hero, HeroTransState::Normal, hero.DefaultSkill);
}

HeroSkillManualData HeroSkillManualDataBuilder::Describe_(const HeroCard& hero, HeroTransState form,
                                                          const Skill& skill) const {
  // Each form has its own level: with Lv 5 and EvoLv 2, the evolved skill is looked up at 2.
  const int level = form == HeroTransState::Evolve ? hero.EvoLv : hero.Lv;
  const HeroSkillData data = heroes_->GetHeroSkillDataBySkillId(level, skill.SkillID);
  std::vector<EffectType> effectTypes;
  for (const HeroSkillEffectDefine& effect : data.SkillEffects) effectTypes.push_back(effect.EffectType);
  return {.HeroName = table_->GetHeroName(hero.HeroID),
          .SkillName = data.SkillName,
          .SkillConditions = data.SkillConditions,
          .SkillDescription = data.SkillDescription,
          .SkillIcon = data.SkillIcon,
          .HasMultiSkill = data.SkillEffects.size() > 1,
          .SkillDescriptions = keywords_->GetDescriptionDatas(effectTypes),
          .CanEvo = hero.EvoLv > 0,
          .HeroTransState = form};
}

}  // namespace zandrel
