// What the server knows about heroes in general: the client's own tables, and the skills of content/server/heroes/.
#pragma once

#include <string_view>
#include <vector>

#include "heroes/model/hero_tables.h"
#include "net/protocols/heroes/hero_skins.h"
#include "net/protocols/heroes/skills.h"

namespace zandrel::devserver {

// An effect with what only the battle needs to know of it. Its texts are empty.
struct SkillEffectRule : HeroSkillEffectDefine {
  bool ApplySelf = true;  // Else it lands on the opponent. A position buff lies on the hero's row of that side.
  int Rounds = 0;         // How long a team or position buff lasts.
};

// A hero as it enters a battle.
struct BattleHero {
  int HeroID = 0;
  int Lv = 0;
  int EvoLv = 0;
  HeroTransState Form = HeroTransState::Normal;
  int Attack = 0;
  int Hp = 0;  // A side's life and shield are the sums over its deck.
  int Shield = 0;
  HeroSkillDefine Skill;  // Of that form, without texts.

  // The level at which the skill's `EffectValues` are read.
  int SkillLevel() const { return Form == HeroTransState::Evolve ? EvoLv : Lv; }
};

// Get it with `realm.Memory<HeroCatalog>()`. Its lookups throw for an unknown id.
class HeroCatalog {
 public:
  HeroCatalog();

  const HeroInformationData& Hero(int heroId) const;
  std::vector<int> CollectibleHeroes(HeroRarity rarity, int arenaRank) const;
  const HeroSkillDefine& Skill(int skillId) const;
  const SkillEffectRule& Effect(int skillEffectId) const;
  // The normal form stands in for an evolution that the hero lacks.
  BattleHero MakeBattleHero(int heroId, int lv, int evoLv = 0, HeroTransState form = HeroTransState::Normal) const;

  // With their texts, in English for a language code that is not served.
  std::vector<HeroSkillDefine> DescribeSkills(std::string_view lang) const;
  std::vector<HeroSkillEffectDefine> DescribeEffects(std::string_view lang) const;

  HeroInformationTable Heroes;
  HeroAbilityTable Abilities;
  HeroLevelUpInformationTable LevelUps;
  DefineTable<HeroSkinDefine> Skins;

 private:
  DefineTable<HeroSkillDefine, &HeroSkillDefine::SkillID> skills_;
  DefineTable<SkillEffectRule, &SkillEffectRule::SkillEffectID> effects_;
};

}  // namespace zandrel::devserver
