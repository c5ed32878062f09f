// Finds the keywords that explain a hero's skill.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

class GetHeroSkillDefineProtocolModel;
class GetHeroSkillEffectDefineProtocolModel;

class HeroSkillEffectDescriptionParser {
 public:
  static constexpr bool kAutoBind = true;

  // Each keyword once, in the order of the skill's effects.
  std::vector<LocalizationHeroSkillEffectDescriptionData> GetDescriptionDatas(int heroId, HeroTransState form) const;
  bool HasDescription(int heroId, HeroTransState form) const;

 private:
  std::vector<EffectType> GetEffectTypes_(int heroId, HeroTransState form) const;

  Inject<LocalizationHeroSkillEffectDescriptionTable> keywords_;
  Inject<HeroInformationTable> table_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
};

}  // namespace zandrel
