/*
 * Assembles the records that screens show for a hero's card, status and skill out of setting
 * tables, skill definitions and the player's own state. The builders keep no results, so a record
 * is a snapshot and has to be built again once a level, skin or form changes. In each of them the
 * form picks the skill through SkillOf, or the experience step, while stats are read from the
 * ability lists at a level. Skill texts are put together by HeroSkillEncoder from a template and
 * its effects.
 */
#include "heroes/model/hero_builders.h"

#include <algorithm>

#include "framework/localization/localization.h"
#include "heroes/model/hero_achievements.h"
#include "heroes/model/hero_levels.h"
#include "heroes/model/hero_looks.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_skins.h"
#include "heroes/model/player_heroes.h"

namespace zandrel {
namespace {

std::string LevelMessage(int level) { return Format("Lv{0}", level); }

// The evolved form wins, so IsUnlockEvolve matters only for a card in another form.
CharacterRoofType RoofOf(const OpenCharacterContentNeedData& need) {
  if (need.HeroTransState == HeroTransState::Evolve) return CharacterRoofType::Evolve;
  return need.IsUnlockEvolve ? CharacterRoofType::Normal : CharacterRoofType::EvolveLocked;
}

std::string NextAbility(const std::vector<int>& ability, const BuildHeroDetailRequiredData& data) {
  switch (data.NextLvAbilityType) {
    case HeroStatusInformationNextLvAbilityType::HasColorTag:
      // The encoder is given the level less one: a hero at level 5 is passed as 4.
      return HeroStatusEncoder::BuildNextAbilityMessageWithColorTag(ability, data.NormalLevel - 1);
    case HeroStatusInformationNextLvAbilityType::NoColorTag:
      return HeroStatusEncoder::BuildNextAbilityMessage(ability, data.NormalLevel - 1);
    default:
      // Where no preview was asked for, the text is empty.
      return {};
  }
}

// The callers differ only in how they build the description, so it comes in finished and is moved
// into the record.
HeroSkillSimpleData SimpleDataOf(const HeroSkillDefine& skill, std::string description) {
  return {skill.IsMultiSkill(), skill.SkillName, LocalizationRegulator::ParseRegulateContent(skill.SkillCondition),
          std::move(description)};
}

int SortKey(const CharacterContentData& card, CharacterAbilityType abilityType) {
  switch (abilityType) {
    case CharacterAbilityType::Level:
      return card.Level;
    case CharacterAbilityType::Hp:
      return card.Hp;
    case CharacterAbilityType::Attack:
      return card.Attack;
    case CharacterAbilityType::Shield:
      return card.Shield;
    case CharacterAbilityType::Skill:
      // SkillOrder is filled with the skill's icon id, so this order brings cards with the same
      // icon together.
      return card.SkillOrder;
    default:
      // RankAdd ends here. Equal keys leave the order to the hero id alone, highest first.
      return 0;
  }
}

}  // namespace

// Takes the cards by value and returns them sorted, so the caller's own list keeps its order
// unless it was moved in.
std::vector<CharacterContentData> SortCharacterContentWithAbility(std::vector<CharacterContentData> cards,
                                                                  CharacterAbilityType abilityType) {
  // Stable, so two cards of the same hero with equal keys keep the order they came in.
  std::stable_sort(cards.begin(), cards.end(), [&](const CharacterContentData& a, const CharacterContentData& b) {
    // RankDec needs its own branch because the comparison below can only put higher ids first.
    if (abilityType == CharacterAbilityType::RankDec) return a.HeroId < b.HeroId;
    // The id breaks ties. By Hp, hero 3 with 50, hero 7 with 50 and hero 1 with 80 come out as 1,
    // 7, 3. The comparison must stay strict, since the sort requires that equal cards do not
    // precede each other.
    return std::pair(SortKey(a, abilityType), a.HeroId) > std::pair(SortKey(b, abilityType), b.HeroId);
  });
  return cards;
}

CharacterContentData CharacterContentDataBuilder::GetData(const OpenCharacterContentNeedData& need) const {
  const HeroInformationData& hero = table_->GetInformationDataByHeroId(need.HeroId);
  // The two forms can have different skills, so the icon, the sort order and the multi-skill mark
  // follow the requested form.
  const HeroSkillDefine& skill = skills_->GetDefine(hero.SkillOf(need.HeroTransState));
  const HeroAbility& ability = abilities_->GetHeroAbility(need.HeroId);
  const HeroRaritySetting frames = rarities_->GetHeroRaritySetting(hero.HeroRarity);
  // Settled once here, so that the text, the stats, the experience bar and the red dot agree. A
  // card requested at level 10 also has its achievement unlocks judged at level 10, whatever the
  // player's level is.
  const int level = need.Level != 0 ? need.Level : heroes_->GetHeroStateById(need.HeroId).Lv;
  // OpenAbility, IsEmptyContent and OnClickCardEvent keep their defaults, so the card takes no
  // taps until a caller sets the callback.
  return {
      .HeroId = need.HeroId,
      .Avatar = need.AvatarID != 0 ? skins_->GetHeroHeadIconByAvatarID(need.AvatarID)
                                   : skins_->GetSelfHeroHeadIcon(need.HeroId),
      .CardRarityFrame = frames.FrameIcon,
      .CardSkillIcon = skillIcons_->GetIconByIconId(skill.IconID),
      .TransStateFrame = frames.TransStateFrameIcon,
      .IsMultiSkill = skill.IsMultiSkill(),
      .LevelMessage = LevelMessage(level),
      .Level = level,
      .EvoLevel = need.EvoLevel,
      .Hp = ValueAtLevel(ability.Hp, level),
      .Attack = ValueAtLevel(ability.Attack, level),
      .Shield = ValueAtLevel(ability.Shield, level),
      .SkillOrder = skill.IconID,
      .ExpPreogressData = levels_->GetProgressData({.HeroID = need.HeroId,
                                                    .TransState = need.HeroTransState,
                                                    .InputNormalLevel = level,
                                                    .InputEvolveLevel = need.EvoLevel}),
      .RoofType = RoofOf(need),
      .IsExpActive = need.NeedDisplayExp,
      .IsNewHero = achievements_->GetHeroNewAchieve(need.HeroId, hero.HeroRarity, level),
      .CanEvo = hero.CanEvolve(),
      .TransState = need.HeroTransState,
  };
}

HeroContentInformation HeroContentInformationBuilder::BuildHeroContentInfo(int heroId, int level, int exp,
                                                                           bool showsExp, HeroTransState form) const {
  const HeroInformationData& hero = table_->GetInformationDataByHeroId(heroId);
  const HeroRaritySetting frames = rarities_->GetHeroRaritySetting(hero.HeroRarity);
  // Only ownership and the evolved level come from the player's state; the normal level and the
  // experience are the caller's.
  const HeroState state = heroes_->GetHeroStateById(heroId);
  // Without experience the pair reads 0 of 1, which shows as empty and still leaves a divisor
  // other than zero. The progress data is worked out from exp in both cases.
  return {
      .HeroFrame = frames.FrameIcon,
      .HeroBattleFrame = frames.BattleFrameIcon,
      .HeroCloneFrame = frames.CloneFrameIcon,
      .HeroTransStateFrame = frames.TransStateFrameIcon,
      .HeroCloneTransStateFrame = frames.CloneTransStateFrameIcon,
      .Owned = state.Owned,
      .Level = level,
      .LevelMessage = LevelMessage(level),
      .CurrentExp = showsExp ? exp : 0,
      .CurrentLevelExpRequired = showsExp ? levels_->GetCurrentLevelUpInfo(form, heroId).RequiresExp : 1,
      .ExpPreogressData = levels_->GetProgressData({.HeroID = heroId, .TransState = form, .InputExp = exp}),
      .UnlockArenaRank = hero.MinimumArenaRank,
      .CanEvo = hero.CanEvolve(),
      .EvoOwned = state.EvoOwned,
      .EvoLevel = state.EvoLv,
  };
}

// Stats, previews and the skill's values follow the level in data, which may differ from the one
// the player has reached.
HeroStatusInformation HeroStatusInformationBuilder::BuildHeroDetail(const BuildHeroDetailRequiredData& data) const {
  const HeroAbility& ability = abilities_->GetHeroAbility(data.HeroID);
  const HeroInformationData& hero = table_->GetInformationDataByHeroId(data.HeroID);
  const HeroLevelUpInformation step = levels_->GetCurrentLevelUpInfo(data.HeroTransState, data.HeroID);
  // The keys are made from the enum names, as in "HeroRarityEpic" or "HeroCountryOdin", so
  // renaming an enumerator changes the key that is looked up. Where there is no further level-up
  // the cost reads "-" and not a number.
  return {
      .Level = data.NormalLevel,
      .HeroName = hero.HeroName,
      .HeroRarity = hero.HeroRarity,
      .RarityKey = "HeroRarity" + EnumName(hero.HeroRarity),
      .HeroCountry = hero.Country,
      .CountryKey = "HeroCountry" + EnumName(hero.Country),
      .IsNotHuman = !HeroJudgeSetting::CheckIsHuman(hero.HeroId),
      .Skill = BuildSkillData(data.NormalLevel, hero.SkillOf(data.HeroTransState)),
      .CanEvo = hero.CanEvolve(),
      .EvoSkillId = hero.EvoSkillID,
      .Heart = ValueAtLevel(ability.Hp, data.NormalLevel),
      .Attack = ValueAtLevel(ability.Attack, data.NormalLevel),
      .Shield = ValueAtLevel(ability.Shield, data.NormalLevel),
      .NextHeart = NextAbility(ability.Hp, data),
      .NextAttack = NextAbility(ability.Attack, data),
      .NextShield = NextAbility(ability.Shield, data),
      .ConsumeCredit = ToInt(step.Payment.Price),
      .UpdateAwardMessage = Format("+{0}", step.PlayerGainedExp),
      .ConsumeCreditMessage = step.Exists() ? ToText(step.Payment.Price) : "-",
      .Story = hero.Story,
  };
}

// Uses the skill's own effects; the overload below does the rest.
HeroSkillData HeroStatusInformationBuilder::BuildSkillData(int heroLv, int skillId) const {
  return BuildSkillData(heroLv, skillId, skills_->GetDefine(skillId).GetAllSkillIds());
}

// The effects come from the caller and may differ from the skill's own. They fill both the effect
// list and the description, while name, icon and rules still come from skillId.
HeroSkillData HeroStatusInformationBuilder::BuildSkillData(int heroLv, int skillId,
                                                           const std::vector<int>& skillEffectIds) const {
  const HeroSkillDefine& skill = skills_->GetDefine(skillId);
  const std::vector<HeroSkillEffectDefine> effects = effects_->GetDefines(skillEffectIds);
  return {
      .SkillId = skill.SkillID,
      .SkillIconId = skill.IconID,
      .SkillIcon = skillIcons_->GetIconByIconId(skill.IconID),
      .RowPositionRule = skill.RowPositionRule,
      .RowBattleResultRule = skill.RowBattleResultRule,
      .RoundCountRule = skill.RoundCountRule,
      .PokerSumRule = skill.PokerSumRule,
      .PokerSum = skill.PokerSumNum,
      .RankClassRuleMask = skill.PokerRankClassRule,
      .SuitRuleMask = skill.PokerSuitRule,
      .SkillEffects = effects,
      .SkillName = skill.SkillName,
      .SkillConditions = LocalizationRegulator::ParseRegulateContent(skill.SkillCondition),
      .SkillDescription =
          HeroSkillEncoder::BuildDescription(skill.SkillDescription, effects, heroLv, SkillDesType::Battle),
  };
}

// Differs from BuildSkillData in that the caller chooses the style of the text and gets no rules
// or icon.
HeroSkillSimpleData HeroSkillSimpleDataBuilder::GetSkillDescription(int heroId, int level, HeroTransState form,
                                                                    SkillDesType style) const {
  const HeroSkillDefine& skill = SkillOf_(heroId, form);
  const auto effects = effects_->GetDefines(skill.GetAllSkillIds());
  return SimpleDataOf(skill, HeroSkillEncoder::BuildDescription(skill.SkillDescription, effects, level, style));
}

HeroSkillSimpleData HeroSkillSimpleDataBuilder::GetMaxLevelSkillDetailDescription(int heroId,
                                                                                  HeroTransState form) const {
  const HeroSkillDefine& skill = SkillOf_(heroId, form);
  const auto effects = effects_->GetDefines(skill.GetAllSkillIds());
  // The top level depends on the form alone, not on the hero.
  const int maxLevel = levels_->GetMaxTransLevel(form);
  return SimpleDataOf(skill, HeroSkillEncoder::BuildMaximumDescription(skill.SkillDescription, effects, maxLevel));
}

std::string HeroSkillSimpleDataBuilder::GetSkillEffectDescription(const std::vector<int>& skillEffectIds,
                                                                  int heroLevel) const {
  std::string lines;
  for (const HeroSkillEffectDefine& effect : effects_->GetDefines(skillEffectIds)) {
    // The test also keeps levels below 1 away from ValueAtLevel. The default of -1 therefore gives
    // the text without numbers.
    lines += heroLevel < 1 ? effect.DescriptionWithoutValue
                           : Format(effect.DescriptionWithValue, ValueAtLevel(effect.EffectValues, heroLevel));
    // The last line ends with a break too, and an empty list gives an empty string.
    lines += '\n';
  }
  return lines;
}

// Returns a reference to the definition, not a copy; the callers here are done with it before they
// return.
const HeroSkillDefine& HeroSkillSimpleDataBuilder::SkillOf_(int heroId, HeroTransState form) const {
  return skills_->GetDefine(table_->GetInformationDataByHeroId(heroId).SkillOf(form));
}

}  // namespace zandrel
