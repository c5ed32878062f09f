// A battle hero's skill in words, as it is now or as it would be in the hero's other form.
#pragma once

#include <string>
#include <vector>

#include "battle/model/records/battle_state.h"
#include "engine/sprites/sprite.h"
#include "framework/inject/inject.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {

class HeroParser;

struct HeroSkillManualData {
  std::string HeroName;
  std::string SkillName;
  std::string SkillConditions;
  std::string SkillDescription;
  Sprite SkillIcon;
  bool HasMultiSkill = false;
  std::vector<LocalizationHeroSkillEffectDescriptionData> SkillDescriptions;  // The keywords that the skill uses.
  bool CanEvo = false;
  zandrel::HeroTransState HeroTransState{};
};

// The revenge or the win stars that a skill draws on.
struct CounterInManualData {
  bool NeedShow = false;
  int Current = 0;
  int Max = 0;
};

class HeroSkillManualDataBuilder {
 public:
  HeroSkillManualData GetData(const HeroCard& hero) const;
  HeroSkillManualData GetAfterSwitchEvoData(const HeroCard& hero) const;

 private:
  HeroSkillManualData Describe_(const HeroCard& hero, HeroTransState form, const Skill& skill) const;

  Inject<HeroParser> heroes_;
  Inject<HeroInformationTable> table_;
  Inject<LocalizationHeroSkillEffectDescriptionTable> keywords_;
};

}  // namespace zandrel
