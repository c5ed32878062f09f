/*
 * Narrows a list of hero ids to those that match the picked options, and orders ids by an ability.
 * A hero has to pass the rarity and country lists, and then at least one of its two forms has to
 * pass both the form list and the skill effect list. Sorting ids goes through temporary cards, so
 * that it shares the order of the card sorter.
 */
#include "decks/model/hero_filter.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "heroes/model/hero_parser.h"
#include "heroes/model/hero_skills.h"
#include "heroes/model/hero_tables.h"

namespace zandrel {
namespace {

template <class Option>
bool Allows(const std::vector<Option>& picked, Option value) {
  // An empty list restricts nothing, so a filter without picks lets any value through.
  return picked.empty() || Contains(picked, value);
}

}  // namespace

HeroTransState HeroFilterOptionsData::DisplayHeroTransState() const {
  // Evolve is shown only if the form list has picks and Normal is not among them; with both forms
  // picked, Normal wins.
  return Allows(HeroTransStates, HeroTransState::Normal) ? HeroTransState::Normal : HeroTransState::Evolve;
}

std::vector<int> HeroFilterHeroIDParser::Filter(std::vector<int> heroIds, const HeroFilterOptionsData& options) const {
  std::erase_if(heroIds, [&](int heroId) { return !Passes_(heroes_->GetInformationDataByHeroId(heroId), options); });
  return heroIds;
}

bool HeroFilterHeroIDParser::Passes_(const HeroInformationData& hero, const HeroFilterOptionsData& options) const {
  if (!Allows(options.HeroRarities, hero.HeroRarity) || !Allows(options.HeroCountries, hero.Country)) return false;
  // Only the skills of the picked forms count, and a hero that cannot evolve has no evolved skill.
  const auto passesIn = [&](HeroTransState form) {
    // Form and effect must match in the same form: if only Evolve is picked, an effect found just
    // on the normal skill does not keep the hero.
    return Allows(options.HeroTransStates, form) && HasEffectAmong_(hero.SkillOf(form), options.SkillEffectFilterTypes);
  };
  return passesIn(HeroTransState::Normal) || passesIn(HeroTransState::Evolve);
}

bool HeroFilterHeroIDParser::HasEffectAmong_(int skillId,
                                             const std::vector<HeroSkillEffectFilterType>& categories) const {
  // Tested before the categories, because an empty category list would otherwise let a missing
  // skill through. This is what drops heroes without an evolved skill when only Evolve is picked.
  if (skillId == HeroInformationData::kNoSkill) return false;
  const auto isAmong = [&](int effectId) { return Allows(categories, effects_->GetDefine(effectId).Category); };
  const HeroSkillDefine& skill = skills_->GetDefine(skillId);
  // One matching effect in either list is enough. A skill with no effects at all fails even when
  // no category is picked.
  return std::ranges::any_of(skill.SkillEffectIDs_A, isAmong) || std::ranges::any_of(skill.SkillEffectIDs_B, isAmong);
}

std::vector<int> HeroBagHeroDataSorter::SortByAbility(const std::vector<int>& heroIds,
                                                      CharacterAbilityType abilityType) const {
  std::vector<CharacterContentData> cards;
  for (const int heroId : heroIds)
    cards.push_back(heroParser_->GetCharacterContentData(heroId, HeroTransState::Normal));
  std::vector<int> sorted;
  // The card vector selects the static overload, which sorts; the ids are then read back in that
  // order.
  for (const CharacterContentData& card : SortByAbility(std::move(cards), abilityType)) sorted.push_back(card.HeroId);
  return sorted;
}

}  // namespace zandrel
