/*
 * Fills in what the caller left out, mostly the player's own level and experience, and passes the
 * question to the builder that composes the answer. The short overloads end in the longer ones, so
 * a change to a long form reaches them too. Skill texts go through `skillTexts_`, skill data and
 * details through `statuses_`, and cards through `cards_`. The player's state is read again for
 * each call, so answers follow the hero model as it changes.
 */
#include "heroes/model/hero_parser.h"

#include "heroes/model/hero_builders.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {

using NextLevel = HeroStatusInformationNextLvAbilityType;

HeroContentInformation HeroParser::GetHeroInfo(int heroId, HeroTransState form) const {
  return GetHeroInfo(heroId, GetHeroCurrentLevel(heroId), CurrentExp_(heroId), form);
}

HeroContentInformation HeroParser::GetHeroInfo(int heroId, int level, HeroTransState form) const {
  // The experience is still handed over, but the `false` marks it as not asked for. The overload
  // that takes `exp` passes `true`, and so does the one without a level, which goes through it.
  return contents_->BuildHeroContentInfo(heroId, level, CurrentExp_(heroId), false, form);
}

HeroContentInformation HeroParser::GetHeroInfo(int heroId, int level, int exp, HeroTransState form) const {
  return contents_->BuildHeroContentInfo(heroId, level, exp, true, form);
}

HeroStatusInformation HeroParser::GetHeroDetail(int heroId, HeroTransState form) const {
  // The player's own detail asks for the next level's gain with colour tags.
  // `GetNormalTransStateHeroDetail` names only hero and level and leaves the other fields at their
  // defaults.
  return GetHeroDetail({heroId, GetHeroCurrentLevel(heroId), NextLevel::HasColorTag, form});
}

HeroStatusInformation HeroParser::GetHeroDetail(const BuildHeroDetailRequiredData& requiredData) const {
  return statuses_->BuildHeroDetail(requiredData);
}

HeroStatusInformation HeroParser::GetNormalTransStateHeroDetail(int heroId, int heroLevel) const {
  return GetHeroDetail({heroId, heroLevel});
}

HeroSkillData HeroParser::GetHeroSkillData(int heroId) const {
  return GetHeroSkillData(heroId, GetHeroCurrentLevel(heroId));
}

HeroSkillData HeroParser::GetHeroSkillData(int heroId, int level) const {
  // The order turns round here: the level comes first and the skill id second. Both are `int`, so
  // swapped arguments would compile without a word.
  return GetHeroSkillDataBySkillId(level, table_->GetInformationDataByHeroId(heroId).SkillID);
}

HeroSkillData HeroParser::GetHeroSkillDataBySkillId(int level, int skillId) const {
  return statuses_->BuildSkillData(level, skillId);
}

CharacterContentData HeroParser::GetCharacterContentData(int heroId, HeroTransState form) const {
  OpenCharacterContentNeedData need = OwnCard_(heroId);
  // Only the form is replaced. Levels and the unlocked evolution remain the player's own.
  need.HeroTransState = form;
  return GetCharacterContentData(need);
}

CharacterContentData HeroParser::GetCharacterContentData(int heroId, int level, bool needDisplayExp) const {
  OpenCharacterContentNeedData need = OwnCard_(heroId);
  // The evolve level still comes from the player's state, even when the normal level is a preview.
  need.Level = level;
  need.NeedDisplayExp = needDisplayExp;
  return GetCharacterContentData(need);
}

CharacterContentData HeroParser::GetCharacterContentData(const OpenCharacterContentNeedData& need) const {
  return cards_->GetData(need);
}

HeroSkillSimpleData HeroParser::GetSkillDetailDescriptionWithNextLevelInfo(int heroId, int heroLevel,
                                                                           HeroTransState form) const {
  return skillTexts_->GetSkillDescription(heroId, heroLevel, form, SkillDesType::Detail);
}

HeroSkillSimpleData HeroParser::GetSkillDetailDescription(int heroId, int level, HeroTransState form) const {
  // This one uses the `Battle` text, despite its name; `Detail` belongs to the method above.
  return skillTexts_->GetSkillDescription(heroId, level, form, SkillDesType::Battle);
}

HeroSkillSimpleData HeroParser::GetMaxLevelSkillDetailDescription(int heroId, HeroTransState form) const {
  return skillTexts_->GetMaxLevelSkillDetailDescription(heroId, form);
}

std::string HeroParser::GetSkillLevelUpDescription(int heroId) const {
  // The text is asked for by the level that was left. A hero now at 5 asks with 4 and gets what
  // changed on the way to 5. The hero model must already hold the new level, or the text is one
  // step behind.
  const int levelBefore = GetHeroCurrentLevel(heroId) - 1;
  return skillTexts_->GetSkillDescription(heroId, levelBefore, HeroTransState::Normal, SkillDesType::LevelUp)
      .SkillDescription;
}

std::string HeroParser::GetSkillEffectDescriptionWithValue(const std::vector<int>& skillEffectIds,
                                                           int heroLevel) const {
  return skillTexts_->GetSkillEffectDescription(skillEffectIds, heroLevel);
}

std::string HeroParser::GetSkillEffectDescriptionWithoutValue(const std::vector<int>& skillEffectIds) const {
  // Leaving out the level selects the builder's overload without values.
  return skillTexts_->GetSkillEffectDescription(skillEffectIds);
}

std::string HeroParser::GetSkillEffectDescriptionWithoutValue(int heroId) const {
  std::vector<int> ids;
  // The ids keep the order of the skill's effects. The loop binds directly to a member of the
  // returned `HeroSkillData`, which keeps that temporary alive until the loop ends.
  for (const HeroSkillEffectDefine& effect : GetHeroSkillData(heroId).SkillEffects) ids.push_back(effect.SkillEffectID);
  return GetSkillEffectDescriptionWithoutValue(ids);
}

// This is the limit of the normal form alone; evolve levels have their own maximum in `levels_`.
int HeroParser::GetHeroMaxLevel() const { return levels_->GetMaxTransLevel(HeroTransState::Normal); }
int HeroParser::GetHeroCurrentLevel(int heroId) const { return heroes_->GetHeroStateById(heroId).Lv; }
bool HeroParser::CheckHeroOwned(int heroId) const { return heroes_->CheckOwnedHeroById(heroId); }

OpenCharacterContentNeedData HeroParser::OwnCard_(int heroId) const {
  const HeroState state = heroes_->GetHeroStateById(heroId);
  // Form and experience display are not set here and keep their defaults until a caller changes
  // them. All values come from one read of the state, so they belong together.
  return {.HeroId = heroId, .Level = state.Lv, .EvoLevel = state.EvoLv, .IsUnlockEvolve = state.EvoOwned};
}

int HeroParser::CurrentExp_(int heroId) const { return heroes_->GetHeroStateById(heroId).CurrentExp; }

bool HeroUnitParser::IsHeroNew(int heroId) const { return !heroes_->CheckOwnedHeroById(heroId); }

HeroRarity HeroUnitParser::GetHeroRarity(int heroId) const { return table_->GetHeroRarityById(heroId); }
// Passes on the table's reference without a copy, so keep the string itself if it must outlast the
// table's rows.
const std::string& HeroUnitParser::GetHeroName(int heroId) const { return table_->GetHeroName(heroId); }

}  // namespace zandrel
