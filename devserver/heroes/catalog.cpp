/*
 * Loads the hero tables once, when the catalog is built, and serves them in two ways. For battles,
 * MakeBattleHero joins a hero's numbers at its level with the skill of its form, without texts.
 * For clients, DescribeSkills and DescribeEffects copy the rows and let a SkillWriter fill in the
 * texts of one language. The stored rows are not touched by this, so one catalog serves all
 * languages.
 */
#include "devserver/heroes/catalog.h"

#include <map>
#include <stdexcept>

#include "framework/localization/language.h"
#include "framework/text/strings.h"

namespace zandrel::devserver {
namespace {

constexpr int kAnyHand = 511;
constexpr int kSuitCount = 4;

// Turns a failed lookup into an exception that names the kind and the id, such as "There is no
// skill 12".
template <class Table>
const auto& Require(const Table& table, int id, std::string_view what) {
  if (const auto* row = table.Find(id)) return *row;
  throw std::out_of_range(Format("There is no {0} {1}", what, id));
}

// Columns are read by position, so the file's order of columns must match. The last two hold ids
// joined by underscores: 3_4 is two effects.
HeroSkillDefine ParseSkill(const CsvRow& row) {
  return {.SkillID = row.Int(0),
          .IconID = row.Int(1),
          .RowPositionRule = row.Get<RowPositionRule>(2),
          .RowBattleResultRule = row.Get<RowBattleResultRule>(3),
          .RoundCountRule = row.Get<RoundCountRule>(4),
          .PokerSumRule = row.Get<PokerSumRule>(5),
          .PokerSumNum = row.Int(6),
          .PokerRankClassRule = row.Int(7),
          .PokerSuitRule = row.Int(8),
          .PokerSuitCount = row.Int(9),
          .SkillEffectIDs_A = row.Ints(10, '_'),
          .SkillEffectIDs_B = row.Ints(11, '_')};
}

SkillEffectRule ParseEffect(const CsvRow& row) {
  // Filled field by field, since designated initializers cannot name the members of a base class.
  SkillEffectRule effect;
  effect.SkillEffectID = row.Int(0);
  effect.EffectType = row.Get<EffectType>(1);
  effect.Category = row.Get<HeroSkillEffectFilterType>(2);
  effect.ApplySelf = row.Get<bool>(3);
  effect.Rounds = row.Int(4);
  for (const std::string& value : Split(row.Text(5), '_')) effect.EffectValues.push_back(ParseFloat(value));
  return effect;
}

// Words a skill from its rules and effects, so that its text cannot disagree with what it does.
class SkillWriter {
 public:
  SkillWriter(const HeroCatalog& catalog, std::string_view lang) : catalog_(catalog) {
    std::string code = "EN";
    for (const Language language : EnumValues<Language>()) {
      // Only a known abbreviation gets into the file path; with other codes it stays EN.
      if (LanguageSetting::GetLanguageAbbreviation(language) == lang) code = lang;
    }
    CsvTableLoader::ParseFile(ShippedDataPath(Format("LocalizationText/{0}/server/heroes/skill_texts.csv", code)),
                              [this](const CsvRow& row) { texts_[row.Text(0)] = row.EscapedText(1); });
  }

  const std::string& Text(const std::string& key) const {
    const auto found = texts_.find(key);
    // A missing text throws, so a gap in the file shows at the first request that needs it.
    if (found == texts_.end()) throw std::out_of_range("There is no skill text " + key);
    return found->second;
  }

  std::string Condition(const HeroSkillDefine& skill) const {
    std::vector<std::string> parts;
    const auto add = [&](const char* rule, auto kind, int number = 0) {
      // The key ends in the number of the enum's member, so renumbering a rule's enum changes
      // which text it gets. The number argument fills the text's placeholder.
      parts.push_back(Format(Text(Format("SkillRule{0}{1}", rule, static_cast<int>(kind))), number));
    };
    if (skill.RowPositionRule != RowPositionRule::AnyRow) add("Row", skill.RowPositionRule);
    if (skill.RowBattleResultRule == RowBattleResultRule::Win ||
        skill.RowBattleResultRule == RowBattleResultRule::Lose) {
      add("Result", skill.RowBattleResultRule);
    }
    if (skill.PokerRankClassRule != kAnyHand) add("Hand", skill.PokerRankClassRule);
    if (skill.PokerSumRule != PokerSumRule::IgnorePokerSum) add("Sum", skill.PokerSumRule, skill.PokerSumNum);
    // The rule has one decimal digit per suit, the lowest for suit 0: 201 asks for 1 of suit 0 and
    // 2 of suit 2.
    for (int suit = 0, digits = skill.PokerSuitRule; suit < kSuitCount; ++suit, digits /= 10) {
      if (digits % 10 != 0) add("Suit", suit, digits % 10);
    }
    return parts.empty() ? Text("SkillRuleAlways") : Join(parts, " · ");
  }

  // A line for each effect, whose value is the placeholder of that effect's index.
  std::string Description(const HeroSkillDefine& skill) const {
    std::vector<std::string> lines;
    for (const int effectId : skill.GetAllSkillIds()) {
      const int index = Count(lines);
      std::string line = Text(EnumName(catalog_.Effect(effectId).EffectType));
      // Each text has its placeholder at 0, so it is renumbered to stay distinct in the joined
      // lines: for the second effect {0} becomes {1}, and {0:P0} becomes {1P0}.
      line = Replace(Replace(line, "{0}", "{" + ToText(index) + "}"), "{0:P0}", "{" + ToText(index) + "P0}");
      // This relies on GetAllSkillIds listing the A effects before the B effects.
      lines.push_back(InBranch_(skill, index < Count(skill.SkillEffectIDs_A), line));
    }
    return Join(lines, "\n");
  }

 private:
  std::string InBranch_(const HeroSkillDefine& skill, bool isFirst, const std::string& line) const {
    if (!skill.NeedGetAllSkill()) return line;
    // The first branch is the odd round or the win, the second the even round or the loss.
    if (skill.RoundCountRule == RoundCountRule::OddAndEven)
      return Format(Text(isFirst ? "SkillOnOdd" : "SkillOnEven"), line);
    return Format(Text(isFirst ? "SkillOnWin" : "SkillOnLoss"), line);
  }

  const HeroCatalog& catalog_;
  std::map<std::string, std::string> texts_;
};

}  // namespace

HeroCatalog::HeroCatalog() {
  Heroes.Load(ShippedDataPath("Hero"), ShippedDataPath("LocalizationText/EN/Hero"));
  Abilities.Load(ShippedDataPath("Hero/Ability"));
  LevelUps.Load(ShippedDataPath("Hero/HeroExpDefine.csv"));
  Skins.Load(ShippedDataPath("server/heroes/skins.csv"));
  skills_.Load(ShippedDataPath("server/heroes/skills.csv"), ParseSkill);
  effects_.Load(ShippedDataPath("server/heroes/skill_effects.csv"), ParseEffect);
}

const HeroInformationData& HeroCatalog::Hero(int heroId) const { return Require(Heroes, heroId, "hero"); }
const HeroSkillDefine& HeroCatalog::Skill(int skillId) const { return Require(skills_, skillId, "skill"); }
const SkillEffectRule& HeroCatalog::Effect(int skillEffectId) const {
  return Require(effects_, skillEffectId, "effect");
}

std::vector<int> HeroCatalog::CollectibleHeroes(HeroRarity rarity, int arenaRank) const {
  std::vector<int> ids;
  for (const HeroInformationData& hero : Heroes.Rows()) {
    const bool isUnlocked = HeroJudgeSetting::CheckIsHuman(hero.HeroId) && hero.MinimumArenaRank <= arenaRank;
    if (isUnlocked && hero.HeroRarity == rarity) ids.push_back(hero.HeroId);
  }
  return ids;
}

BattleHero HeroCatalog::MakeBattleHero(int heroId, int lv, int evoLv, HeroTransState form) const {
  const HeroInformationData& hero = Hero(heroId);
  const HeroAbility& ability = Require(Abilities, heroId, "ability of hero");
  // This must come before the skill is picked below, as the form decides which one it is.
  if (!hero.CanEvolve() || evoLv < 1) form = HeroTransState::Normal;
  // The lists start at level 1, so level 5 reads index 4. The evolution level changes none of
  // attack, life and shield.
  return {.HeroID = heroId,
          .Lv = lv,
          .EvoLv = evoLv,
          .Form = form,
          .Attack = At(ability.Attack, lv - 1),
          .Hp = At(ability.Hp, lv - 1),
          .Shield = At(ability.Shield, lv - 1),
          .Skill = Skill(hero.SkillOf(form))};
}

std::vector<HeroSkillDefine> HeroCatalog::DescribeSkills(std::string_view lang) const {
  const SkillWriter writer(*this, lang);
  std::vector<HeroSkillDefine> skills = skills_.Rows();
  for (HeroSkillDefine& skill : skills) {
    skill.SkillName = writer.Text(Format("Skill{0}", skill.SkillID));
    skill.SkillCondition = writer.Condition(skill);
    skill.SkillDescription = writer.Description(skill);
  }
  return skills;
}

std::vector<HeroSkillEffectDefine> HeroCatalog::DescribeEffects(std::string_view lang) const {
  const SkillWriter writer(*this, lang);
  // Copying into the base type drops ApplySelf and Rounds, which only the battle needs.
  std::vector<HeroSkillEffectDefine> effects(effects_.Rows().begin(), effects_.Rows().end());
  for (HeroSkillEffectDefine& effect : effects) {
    effect.DescriptionWithValue = writer.Text(EnumName(effect.EffectType));
    effect.DescriptionWithoutValue = writer.Text(EnumName(effect.EffectType) + "Short");
  }
  return effects;
}

}  // namespace zandrel::devserver
