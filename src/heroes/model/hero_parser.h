// Answers every question about a hero by its id. Nothing is cached, and an unknown id is logged and gives blanks.
#pragma once

#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "heroes/model/hero_details.h"

namespace zandrel {

class CharacterContentDataBuilder;
class GetPlayerAllHeroesInfoLocalModel;
class HeroContentInformationBuilder;
class HeroInformationTable;
class HeroLevelUpRegulator;
class HeroSkillSimpleDataBuilder;
class HeroStatusInformationBuilder;

// Where no level is given it is the player's level of the hero; "default" is that of a hero not yet owned.
class HeroParser {
 public:
  HeroContentInformation GetHeroInfo(int heroId, HeroTransState form) const;
  HeroContentInformation GetHeroInfo(int heroId, int level, HeroTransState form) const;  // Without experience.
  HeroContentInformation GetHeroInfo(int heroId, int level, int exp, HeroTransState form) const;

  HeroStatusInformation GetHeroDetail(int heroId, HeroTransState form) const;
  HeroStatusInformation GetHeroDetail(const BuildHeroDetailRequiredData& requiredData) const;
  HeroStatusInformation GetNormalTransStateHeroDetail(int heroId, int heroLevel) const;

  HeroSkillData GetHeroSkillData(int heroId) const;
  HeroSkillData GetHeroSkillData(int heroId, int level) const;
  HeroSkillData GetHeroSkillDataBySkillId(int level, int skillId) const;

  CharacterContentData GetCharacterContentData(int heroId, HeroTransState form) const;
  CharacterContentData GetCharacterContentData(int heroId, int level, bool needDisplayExp) const;
  CharacterContentData GetCharacterContentData(const OpenCharacterContentNeedData& need) const;

  // With the gain of the next level.
  HeroSkillSimpleData GetSkillDetailDescriptionWithNextLevelInfo(int heroId, int heroLevel, HeroTransState form) const;
  // The values alone.
  HeroSkillSimpleData GetSkillDetailDescription(int heroId, int level, HeroTransState form) const;
  HeroSkillSimpleData GetMaxLevelSkillDetailDescription(int heroId, HeroTransState form) const;
  // What the level that the hero has just reached changed.
  std::string GetSkillLevelUpDescription(int heroId) const;

  // A line for each effect.
  std::string GetSkillEffectDescriptionWithValue(const std::vector<int>& skillEffectIds, int heroLevel) const;
  std::string GetSkillEffectDescriptionWithoutValue(const std::vector<int>& skillEffectIds) const;
  std::string GetSkillEffectDescriptionWithoutValue(int heroId) const;

  int GetHeroMaxLevel() const;
  int GetHeroCurrentLevel(int heroId) const;
  bool CheckHeroOwned(int heroId) const;

 private:
  OpenCharacterContentNeedData OwnCard_(int heroId) const;
  int CurrentExp_(int heroId) const;

  Inject<HeroStatusInformationBuilder> statuses_;
  Inject<HeroContentInformationBuilder> contents_;
  Inject<HeroSkillSimpleDataBuilder> skillTexts_;
  Inject<CharacterContentDataBuilder> cards_;
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroLevelUpRegulator> levels_;
  Inject<HeroInformationTable> table_;
};

// The few facts that lists of heroes show.
class HeroUnitParser {
 public:
  bool IsHeroNew(int heroId) const;  // Not owned.
  HeroRarity GetHeroRarity(int heroId) const;
  const std::string& GetHeroName(int heroId) const;

 private:
  Inject<GetPlayerAllHeroesInfoLocalModel> heroes_;
  Inject<HeroInformationTable> table_;
};

}  // namespace zandrel
