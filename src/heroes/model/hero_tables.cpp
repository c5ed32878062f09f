/*
 * Loads the hero tables from CSV files and answers lookups on them by hero, level, rarity, avatar
 * or effect type. Each Load must run before its table's lookups. Hero abilities and hero
 * information are each joined from several files, by matching row positions. Most lookups log an
 * id they can't find and still return something usable, whereas ability files that disagree with
 * each other throw.
 */
#include "heroes/model/hero_tables.h"

#include <stdexcept>

#include "framework/random/lottery.h"
#include "net/protocols/account/defines.h"

namespace zandrel {
namespace {

constexpr LogLevelEnum kFatal = LogLevelEnum::Fatal;

// Levels count from 1 and positions from 0: with the values 10, 20 and 30, level 3 reads position
// 2 and gives 30, while levels 0 and 4 fall outside. The template lets the int and float overloads
// share the check.
template <class Value>
Value CheckedValueAtLevel(const std::vector<Value>& values, int level) {
  if (level >= 1 && level <= Count(values)) return At(values, level - 1);
  LogError(Format("No value for level {0} among {1} levels.", level, Count(values)));
  return 0;
}

// Joins one hero's rows from the three files. Column 0 is the hero id and the columns after it are
// the values for level 1, 2 and so on. Equal ids and equal column counts are required, so the
// three lists of a hero have the same length and a level is valid for all of them or for none.
HeroAbility JoinAbility(const CsvRow& attack, const CsvRow& hp, const CsvRow& shield) {
  if (attack.Text(0) != hp.Text(0) || hp.Text(0) != shield.Text(0)) {
    throw std::invalid_argument(
        "Cannot parse hero ability. It's not same hero. Please check the ability folder's files.");
  }
  if (attack.Count() != hp.Count() || hp.Count() != shield.Count()) {
    throw std::invalid_argument("Hero ability amount error. error Id : " + attack.Text(0));
  }
  return {attack.Int(0), attack.IntsFrom(1), hp.IntsFrom(1), shield.IntsFrom(1)};
}

}  // namespace

int ValueAtLevel(const std::vector<int>& values, int level) { return CheckedValueAtLevel(values, level); }
float ValueAtLevel(const std::vector<float>& values, int level) { return CheckedValueAtLevel(values, level); }

void HeroAbilityTable::Load(const std::string& folderPath) {
  const CsvTable hp = CsvTableLoader::Load(folderPath + "/HeroHPDefine.csv");
  const CsvTable shield = CsvTableLoader::Load(folderPath + "/HeroShieldDefine.csv");
  const CsvTable attack = CsvTableLoader::Load(folderPath + "/HeroAtkDefine.csv");
  // Equal row counts let the loop below use one index for all three files. The check comes before
  // the table is cleared, so a failure here keeps the rows of an earlier load.
  if (attack.GetTotalCounts() != hp.GetTotalCounts() || hp.GetTotalCounts() != shield.GetTotalCounts()) {
    throw std::invalid_argument("Cannot parse hero ability files. Please check the ability folder's files.");
  }
  *this = {};
  for (int i = 0; i < attack.GetTotalCounts(); ++i) Add(JoinAbility(attack.GetRow(i), hp.GetRow(i), shield.GetRow(i)));
}

const HeroAbility& HeroAbilityTable::GetHeroAbility(int heroId) const {
  return GetOrBlank(heroId, "Cannot find hero ability, hero ID : {0}", kFatal);
}

// Adds up each hero's values at one shared level. With attacks of 10, 20 and 5, 8, a team at level
// 2 has an attack of 28. Empty slots add nothing, and a hero listed twice counts twice.
TeamAbilityData HeroAbilityTable::CalculateTeamAbility(const std::vector<int>& heroIds, int heroLv) const {
  TeamAbilityData team;
  for (const int heroId : heroIds) {
    if (heroId == kNoHero) continue;
    const HeroAbility& ability = GetHeroAbility(heroId);
    team.Atk += ValueAtLevel(ability.Attack, heroLv);
    team.Hp += ValueAtLevel(ability.Hp, heroLv);
    team.Shield += ValueAtLevel(ability.Shield, heroLv);
  }
  return team;
}

void HeroInformationTable::Load(const std::string& folderPath, const std::string& localizationFolderPath) {
  const auto load = [&](std::string_view defines, std::string_view localization) {
    const CsvTable texts = CsvTableLoader::Load(Format("{0}/{1}", localizationFolderPath, localization));
    std::vector<HeroInformationData> heroes;
    CsvTableLoader::ParseFile(Format("{0}/{1}", folderPath, defines), [&](const CsvRow& row) {
      // The count is taken before the push, so it equals the position of the row being parsed: 0
      // for the first. Nothing compares ids, so a row added to one file must be added at the same
      // place in the other, or the names and stories after it shift to other heroes.
      const CsvRow text = texts.GetRow(Count(heroes));
      // Columns 1 and 9 of the define file aren't read.
      heroes.push_back({.HeroId = row.Int(0),
                        .HeroRarity = row.Get<HeroRarity>(2),
                        .DefaultHeroLevel = row.Int(3),
                        .SkillID = row.Int(4),
                        .EvoSkillID = row.Int(5),
                        .MinimumArenaRank = row.Int(6),
                        .LvMaxConvertToCoin = row.Int(7),
                        .ExpMaxConvertToCoin = row.Int(8),
                        .Country = row.Get<HeroCountry>(10),
                        .HeroName = text.Text(1),
                        .Story = text.Text(2)});
    });
    return heroes;
  };
  SetRows(load("HeroCardDefine.csv", "LocalizationHeroDefinition.csv"));
  storytellers_ = load("StoryHeroDefine.csv", "LocalizationStoryHeroDefinition.csv");
}

// Rows come first, so an id present in both lists gives the collectible hero. The last call
// searches the rows again in vain, and is there for its log entry and its blank.
const HeroInformationData& HeroInformationTable::GetOrBlank_(int heroId, std::string_view notFound) const {
  if (const HeroInformationData* hero = Find(heroId)) return *hero;
  if (const HeroInformationData* hero = FindBy(storytellers_, &HeroInformationData::HeroId, heroId)) return *hero;
  return GetOrBlank(heroId, notFound, kFatal);
}

const HeroInformationData& HeroInformationTable::GetInformationDataByHeroId(int heroId) const {
  return GetOrBlank_(heroId, "Not found HeroInformation: {0}");
}

std::vector<HeroInformationData> HeroInformationTable::GetInformationDataByRarity(HeroRarity rarity) const {
  std::vector<HeroInformationData> heroes = Rows();
  // Filters a copy of the rows, so the result keeps the table's order and is empty when no hero
  // has the rarity.
  std::erase_if(heroes, [&](const HeroInformationData& hero) { return hero.HeroRarity != rarity; });
  return heroes;
}

HeroRarity HeroInformationTable::GetHeroRarityById(int heroId) const {
  return GetOrBlank_(heroId, "Not found HeroRarity: {0}").HeroRarity;
}

const std::string& HeroInformationTable::GetHeroName(int heroId) const {
  return GetOrBlank_(heroId, "Not found GetHeroName: {0}").HeroName;
}

// Searches the rows only, not the storytellers. An id that isn't there is logged and answered with
// the first row's skill, so the table must hold at least one hero.
int HeroInformationTable::GetSkillIDById(int heroId, HeroTransState heroTransState) const {
  const HeroInformationData* hero = FindOrLog(heroId, "Not found SkillID: {0}", kFatal);
  if (!hero) return At(Rows(), 0).SkillID;
  // An undefined form is only logged. SkillOf tests for Evolve alone, so such a form then gets the
  // plain SkillID.
  if (!IsDefined(heroTransState)) {
    LogError(Format("GetSkillIDById_ Failed, SkillID not define by heroTransState: {0}", heroTransState));
  }
  return hero->SkillOf(heroTransState);
}

// Each form has its own limit, and whatever isn't Normal gets the evolved one.
int MaxLevelOf(const GameHeroDefine& limits, HeroTransState form) {
  return form == HeroTransState::Normal ? limits.MaxHeroLevel : limits.MaxEvoLevel;
}

void HeroLevelUpInformationTable::Load(const std::string& filePath) {
  DefineTable::Load(filePath, [](const CsvRow& row) {
    // Just two words are recognised, "Normal" and "PayCredit". Other text in those columns is
    // taken as Evolve and as EvoCoin, without a log entry.
    return HeroLevelUpInformation{
        .HeroRarity = row.Get<HeroRarity>(0),
        .TransState = row.Text(1) == "Normal" ? HeroTransState::Normal : HeroTransState::Evolve,
        .TransLevel = row.Int(2),
        .RequiresExp = row.Int(3),
        .Payment = {row.Text(4) == "PayCredit" ? CurrencyType::Credit : CurrencyType::EvoCoin, row.Float(5)},
        .PlayerGainedExp = row.Int(6)};
  });
}

// Finds the step that takes a hero from its present level to the next. At the top level, or when
// no row fits, the result keeps TransLevel at kNoStep, so callers must ask Exists() before they
// use it.
HeroLevelUpInformation HeroLevelUpInformationTable::GetCurrentHeroInformation(const HeroLevelUpSearchingData& search,
                                                                              const GameHeroDefine& limits) const {
  if (!IsDefined(search.TransState)) {
    LogError(Format("IsLvMax_() Failed, TransState: {0} Not Defined", search.TransState));
  } else if (search.TransLevel == MaxLevelOf(limits, search.TransState)) {
    // The Free payment tells a hero at the top level from a failed search, whose blank has a
    // Credit payment of 0.
    return {.HeroRarity = search.HeroRarity, .TransState = search.TransState, .Payment = {CurrencyType::Free, 0}};
  }
  for (const HeroLevelUpInformation& step : Rows()) {
    const bool isSameLine = step.HeroRarity == search.HeroRarity && step.TransState == search.TransState;
    // A row is filed under the level it reaches, so a hero at level 3 needs the row with
    // TransLevel 4, as 4 - 1 is 3.
    if (isSameLine && step.TransLevel - 1 == search.TransLevel) return step;
  }
  LogWarn(Format(
      "Can not find hero level up info by searching data  HeroRarity : {0}    TransState : {1}    TransLevel : {2}  ",
      search.HeroRarity, search.TransState, search.TransLevel));
  return {};
}

void HeroRandomDisplayTable::Load(const std::string& filePath) {
  *this = {};
  CsvTableLoader::ParseFile(filePath, [this](const CsvRow& row) {
    // Id and weight are appended together, so a position in one list fits the other.
    // GetRandomHeroId relies on this when it uses the drawn position to pick an id.
    heroIds_.push_back(row.Int(0));
    weights_.push_back(row.Int(1));
  });
}

int HeroRandomDisplayTable::GetRandomHeroId() const {
  // Must come before the draw, since an empty list has no position to pick.
  if (heroIds_.empty()) return kNoHero;
  NaturalProbLotContainer lots;
  lots.SetProbabilitySettings(weights_);
  return At(heroIds_, lots.Draw());
}

void HeroSkinLinesTable::Load(const std::string& localizationFolderPath) {
  DefineTable::Load(localizationFolderPath + "/LocalizationHeroSkinLines.csv", [](const CsvRow& row) {
    return HeroSkinLinesData{row.Int(0), row.Text(1)};
  });
}

// Lines belong to an avatar id, so each look of a hero can have its own. Missing lines are logged
// as a mere warning and give an empty text.
const std::string& HeroSkinLinesTable::GetHeroSkinLines(int avatarId) const {
  return GetOrBlank(avatarId, "Not found HeroSkinLines AvatarId : {0}", LogLevelEnum::Warn).Lines;
}

void LocalizationHeroSkillEffectDescriptionTable::Load(const std::string& folderPath,
                                                       const std::string& localizationFolderPath) {
  descriptions_.Load(localizationFolderPath + "/LocalizationHeroSkillEffectDescription.csv", [](const CsvRow& row) {
    return Data{row.Int(0), row.Text(1), row.EscapedText(2)};
  });
  // The parse below appends, so without this a second load would list every id twice.
  idsOfType_.clear();
  CsvTableLoader::ParseFile(folderPath + "/HeroSkillEffectDescriptionKey.csv", [this](const CsvRow& row) {
    // Column 1 holds ids joined by underscores: "3_7" gives 3 and 7. A type that appears in
    // several rows collects the ids of them all.
    for (const int id : row.Ints(1, '_')) idsOfType_[row.Get<EffectType>(0)].push_back(id);
  });
}

std::vector<LocalizationHeroSkillEffectDescriptionData>
LocalizationHeroSkillEffectDescriptionTable::GetDescriptionDatas(const std::vector<EffectType>& effectTypes) const {
  std::vector<int> seen;
  std::vector<Data> datas;
  for (const EffectType type : effectTypes) {
    // Skips types without keywords, for which the call to at() below would throw.
    if (!HasDescription(type)) continue;
    for (const int id : idsOfType_.at(type)) {
      // Types can share a keyword: ids 3, 7 for one type and 7, 9 for the next give 3, 7, 9.
      if (Contains(seen, id)) continue;
      seen.push_back(id);
      datas.push_back(descriptions_.GetOrBlank(id, "GetDescriptionData_ Failed, Not Found By descriptionID: {0}"));
    }
  }
  return datas;
}

}  // namespace zandrel
