// The builders behind `HeroParser`, which is what features ask.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "heroes/model/description.h"
#include "heroes/model/hero_details.h"

namespace zandrel {

// Names are enough for the injected members below; the .cpp includes the full types, which spares
// those who include this header.
class AchievementEncoder;
class GetHeroSkillDefineProtocolModel;
class GetHeroSkillEffectDefineProtocolModel;
class GetPlayerAllHeroesInfoLocalModel;
class HeroAbilityTable;
class HeroInformationTable;
class HeroLevelUpRegulator;
class HeroRaritySettingTable;
class HeroSkillIconSettingTable;
class HeroSkinParser;

// Makes one card, either as the player has the hero or at a level and in a skin that the caller
// chooses.
class CharacterContentDataBuilder {
 public:
  CharacterContentData GetData(const OpenCharacterContentNeedData& need) const;

 private:
  Inject<HeroInformationTable> table_;
  Inject<HeroAbilityTable> abilities_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  // Decides the red dot, IsNewHero.
  Inject<AchievementEncoder> achievements_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<HeroSkillIconSettingTable> skillIcons_;
  Inject<HeroSkinParser> skins_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
};

// Gathers a hero's frames, ownership and experience around a level that the caller supplies.
class HeroContentInformationBuilder {
 public:
  // The level is only shown; the progress data is worked out from exp.
  HeroContentInformation BuildHeroContentInfo(int heroId, int level, int exp, bool showsExp, HeroTransState form) const;

 private:
  Inject<HeroInformationTable> table_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroRaritySettingTable> rarities_;
  Inject<HeroLevelUpRegulator> levels_;
};

// Fills the detail screen of a hero and, on its own, the full record of a skill.
class HeroStatusInformationBuilder {
 public:
  HeroStatusInformation BuildHeroDetail(const BuildHeroDetailRequiredData& data) const;
  HeroSkillData BuildSkillData(int heroLv, int skillId) const;
  // Describes the skill with the given effects in place of its own.
  HeroSkillData BuildSkillData(int heroLv, int skillId, const std::vector<int>& skillEffectIds) const;

 private:
  Inject<HeroAbilityTable> abilities_;
  Inject<HeroInformationTable> table_;
  Inject<HeroSkillIconSettingTable> skillIcons_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
};

// Gives only the texts of a skill, for places that need neither its icon nor its rules.
class HeroSkillSimpleDataBuilder {
 public:
  HeroSkillSimpleData GetSkillDescription(int heroId, int level, HeroTransState form, SkillDesType style) const;
  // Takes no level, because the form's highest one is used.
  HeroSkillSimpleData GetMaxLevelSkillDetailDescription(int heroId, HeroTransState form) const;
  // A line for each effect; without values below level 1.
  std::string GetSkillEffectDescription(const std::vector<int>& skillEffectIds, int heroLevel = -1) const;

 private:
  // Goes from the hero and its form to the skill's definition.
  const HeroSkillDefine& SkillOf_(int heroId, HeroTransState form) const;

  Inject<HeroInformationTable> table_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
};

}  // namespace zandrel
