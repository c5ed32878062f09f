// Which heroes a bag's pool shows, and in which order.
#pragma once

#include <vector>

#include "framework/inject/inject.h"
#include "heroes/model/hero_details.h"

namespace zandrel {

class GetHeroSkillDefineProtocolModel;
class GetHeroSkillEffectDefineProtocolModel;
class HeroInformationTable;
class HeroParser;
struct HeroInformationData;

// A hero stays if it matches a value of every list that is not empty.
struct HeroFilterOptionsData {
  std::vector<HeroTransState> HeroTransStates;
  std::vector<HeroRarity> HeroRarities;
  std::vector<HeroSkillEffectFilterType> SkillEffectFilterTypes;
  std::vector<HeroCountry> HeroCountries;

  bool IsFiltered() const { return *this != HeroFilterOptionsData{}; }
  // The form in which the bag shows the heroes that stay.
  HeroTransState DisplayHeroTransState() const;
  bool operator==(const HeroFilterOptionsData&) const = default;
};

class HeroFilterHeroIDParser {
 public:
  // Keeps the order.
  std::vector<int> Filter(std::vector<int> heroIds, const HeroFilterOptionsData& options) const;

 private:
  bool Passes_(const HeroInformationData& hero, const HeroFilterOptionsData& options) const;
  bool HasEffectAmong_(int skillId, const std::vector<HeroSkillEffectFilterType>& categories) const;

  Inject<HeroInformationTable> heroes_;
  Inject<GetHeroSkillDefineProtocolModel> skills_;
  Inject<GetHeroSkillEffectDefineProtocolModel> effects_;
};

class HeroBagHeroDataSorter {
 public:
  static std::vector<CharacterContentData> SortByAbility(std::vector<CharacterContentData> cards,
                                                         CharacterAbilityType abilityType) {
    return SortCharacterContentWithAbility(std::move(cards), abilityType);
  }
  // As their cards in the normal form would be.
  std::vector<int> SortByAbility(const std::vector<int>& heroIds, CharacterAbilityType abilityType) const;

 private:
  Inject<HeroParser> heroParser_;
};

}  // namespace zandrel
