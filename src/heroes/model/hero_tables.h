// The shipped tables that define the heroes. They need nothing else, so the local server reads them too.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/files/csv_table.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/effect_type.h"

namespace zandrel {

struct GameHeroDefine;

// One of a list of values by level. Levels come from servers: one that the list lacks is logged and gives 0.
int ValueAtLevel(const std::vector<int>& values, int level);
float ValueAtLevel(const std::vector<float>& values, int level);

struct HeroAbility {
  int HeroId = 0;
  std::vector<int> Attack;
  std::vector<int> Hp;
  std::vector<int> Shield;
};

struct TeamAbilityData {
  int Atk = 0;
  int Hp = 0;
  int Shield = 0;
};

class HeroAbilityTable : public DefineTable<HeroAbility, &HeroAbility::HeroId> {
 public:
  void Load(const std::string& folderPath);

  const HeroAbility& GetHeroAbility(int heroId) const;
  TeamAbilityData CalculateTeamAbility(const std::vector<int>& heroIds, int heroLv) const;
};

struct HeroInformationData {
  static constexpr int kNoSkill = -1;

  int HeroId = kNoHero;
  zandrel::HeroRarity HeroRarity = zandrel::HeroRarity::Normal;
  int DefaultHeroLevel = 0;
  int SkillID = 0;
  int EvoSkillID = 0;
  int MinimumArenaRank = 0;
  // The credits given for each card that the hero has no use for.
  int LvMaxConvertToCoin = 0;
  int ExpMaxConvertToCoin = 0;
  HeroCountry Country = HeroCountry::Zeus;
  std::string HeroName;
  std::string Story;

  bool CanEvolve() const { return EvoSkillID != kNoSkill; }
  int SkillOf(HeroTransState form) const { return form == HeroTransState::Evolve ? EvoSkillID : SkillID; }
};

// The heroes that players own and collect, in the rows (`Rows`, `Find`, `GetHeroesInformation`), and the heroes that
// only tell the events' stories, such as a live stream's host: the lookups by id know both, but no list holds a
// storyteller, so no collection, pool, deck or chest does. An unknown hero is logged and answered with a blank.
class HeroInformationTable : public DefineTable<HeroInformationData, &HeroInformationData::HeroId> {
 public:
  // Each kind's two files are joined by row position.
  void Load(const std::string& folderPath, const std::string& localizationFolderPath);

  const std::vector<HeroInformationData>& GetHeroesInformation() const { return Rows(); }
  const HeroInformationData& GetInformationDataByHeroId(int heroId) const;
  std::vector<HeroInformationData> GetInformationDataByRarity(HeroRarity rarity) const;
  HeroRarity GetHeroRarityById(int heroId) const;
  const std::string& GetHeroName(int heroId) const;
  int GetSkillIDById(int heroId, HeroTransState heroTransState) const;

 private:
  const HeroInformationData& GetOrBlank_(int heroId, std::string_view notFound) const;

  std::vector<HeroInformationData> storytellers_;
};

// The step that reaches `TransLevel`.
struct HeroLevelUpInformation {
  static constexpr int kNoStep = -1;

  zandrel::HeroRarity HeroRarity = zandrel::HeroRarity::Normal;
  HeroTransState TransState = HeroTransState::Normal;
  int TransLevel = kNoStep;
  int RequiresExp = 0;
  GoodsPayment Payment{CurrencyType::Credit, 0};
  int PlayerGainedExp = 0;

  bool Exists() const { return TransLevel != kNoStep; }
};

struct HeroLevelUpSearchingData {
  zandrel::HeroRarity HeroRarity = zandrel::HeroRarity::Normal;
  HeroTransState TransState = HeroTransState::Normal;
  int TransLevel = 0;  // The hero's present level in that form.
};

int MaxLevelOf(const GameHeroDefine& limits, HeroTransState form);

class HeroLevelUpInformationTable : public DefineTable<HeroLevelUpInformation> {
 public:
  void Load(const std::string& filePath);

  HeroLevelUpInformation GetCurrentHeroInformation(const HeroLevelUpSearchingData& search,
                                                   const GameHeroDefine& limits) const;
};

// The heroes that the match search flashes by.
class HeroRandomDisplayTable {
 public:
  void Load(const std::string& filePath);

  int GetRandomHeroId() const;  // `kNoHero` from an empty table.

 private:
  std::vector<int> heroIds_;
  std::vector<int> weights_;
};

struct HeroSkinLinesData {
  int AvatarId = 0;
  std::string Lines;
};

// What a hero says with the final attack.
class HeroSkinLinesTable : public DefineTable<HeroSkinLinesData, &HeroSkinLinesData::AvatarId> {
 public:
  void Load(const std::string& localizationFolderPath);

  const std::string& GetHeroSkinLines(int avatarId) const;
};

struct LocalizationHeroSkillEffectDescriptionData {
  int DescriptionID = 0;
  std::string Name;
  std::string Description;
};

// The keywords that explain each kind of effect.
class LocalizationHeroSkillEffectDescriptionTable {
 public:
  using Data = LocalizationHeroSkillEffectDescriptionData;

  void Load(const std::string& folderPath, const std::string& localizationFolderPath);

  bool HasDescription(EffectType effectType) const { return idsOfType_.contains(effectType); }
  // Each keyword once, in order of first appearance.
  std::vector<Data> GetDescriptionDatas(const std::vector<EffectType>& effectTypes) const;

 private:
  DefineTable<Data, &Data::DescriptionID> descriptions_;
  std::map<EffectType, std::vector<int>> idsOfType_;
};

}  // namespace zandrel
