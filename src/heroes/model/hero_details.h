// What `HeroParser` answers: the records from which screens show a hero's card, status and skill.
#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/sprites/sprite.h"
#include "heroes/model/hero_ids.h"
#include "net/protocols/heroes/skills.h"

namespace zandrel {

enum class ProgressState { Idle, Full, NormalMax, EvoIdle, EvoFull, EvoMax };

// A hero's experience bar.
struct ProgressData {
  std::string Message;
  float Progress = 0;
  zandrel::ProgressState ProgressState = zandrel::ProgressState::Idle;
  std::string AnimClipName = "Idle";
};

// The number that a card shows, and the key by which cards are sorted.
enum class CharacterAbilityType { Level, RankAdd, RankDec, Hp, Attack, Shield, Skill };
ENUM_NAMES(CharacterAbilityType, Level, RankAdd, RankDec, Hp, Attack, Shield, Skill)

enum class CharacterRoofType { Normal, EvolveLocked, Evolve };

struct OpenCharacterContentNeedData {
  int HeroId = 0;
  int AvatarID = 0;  // 0: in the skin that the player has equipped.
  int Level = 0;     // 0: at the player's level of the hero.
  int EvoLevel = 0;
  bool NeedDisplayExp = true;
  zandrel::HeroTransState HeroTransState = zandrel::HeroTransState::Normal;
  bool IsUnlockEvolve = true;
};

// Fills a CharacterContentView.
struct CharacterContentData {
  int HeroId = 0;
  bool IsEmptyContent = false;
  Sprite Avatar;
  Sprite CardRarityFrame;
  Sprite CardSkillIcon;
  Sprite TransStateFrame;
  bool IsMultiSkill = false;
  CharacterAbilityType OpenAbility = CharacterAbilityType::Level;
  std::string LevelMessage;
  int Level = 0;
  int EvoLevel = 0;
  int Hp = 0;
  int Attack = 0;
  int Shield = 0;
  int SkillOrder = 0;
  ProgressData ExpPreogressData;
  CharacterRoofType RoofType = CharacterRoofType::Normal;
  bool IsExpActive = true;
  bool IsNewHero = false;  // The red dot.
  bool CanEvo = false;
  HeroTransState TransState = HeroTransState::Normal;
  Callback<> OnClickCardEvent;  // Without one the card takes no taps.
};

// Highest first and then by falling id; `RankDec` alone goes by rising id.
std::vector<CharacterContentData> SortCharacterContentWithAbility(std::vector<CharacterContentData> cards,
                                                                  CharacterAbilityType abilityType);

struct HeroContentInformation {
  Sprite HeroFrame;
  Sprite HeroBattleFrame;
  Sprite HeroCloneFrame;
  Sprite HeroTransStateFrame;
  Sprite HeroCloneTransStateFrame;
  bool Owned = false;
  int Level = 0;
  std::string LevelMessage;
  int CurrentExp = 0;
  int CurrentLevelExpRequired = 0;
  ProgressData ExpPreogressData;
  int UnlockArenaRank = 0;
  bool CanEvo = false;
  bool EvoOwned = false;
  int EvoLevel = 0;
};

// A skill at one level.
struct HeroSkillData {
  int SkillId = 0;
  int SkillIconId = 0;
  Sprite SkillIcon;
  zandrel::RowPositionRule RowPositionRule = zandrel::RowPositionRule::AnyRow;
  zandrel::RowBattleResultRule RowBattleResultRule = zandrel::RowBattleResultRule::IgnoreBattleResult;
  zandrel::RoundCountRule RoundCountRule = zandrel::RoundCountRule::IgnoreRoundCount;
  zandrel::PokerSumRule PokerSumRule = zandrel::PokerSumRule::IgnorePokerSum;
  int PokerSum = 0;
  int RankClassRuleMask = 0;  // A bit for each hand class: 1 is a high card, 256 a straight flush.
  int SuitRuleMask = 0;       // Cards needed, a digit for each suit: clubs, diamonds, hearts, spades.
  std::vector<HeroSkillEffectDefine> SkillEffects;
  std::string SkillName;
  std::string SkillConditions;
  std::string SkillDescription;
};

struct HeroSkillSimpleData {
  bool IsMultiSkill = false;
  std::string SkillName;
  std::string SkillConditions;
  std::string SkillDescription;
};

enum class HeroStatusInformationNextLvAbilityType { None, HasColorTag, NoColorTag };

struct BuildHeroDetailRequiredData {
  int HeroID = 0;
  int NormalLevel = 0;  // Gives the stats and the skill's values in either form.
  HeroStatusInformationNextLvAbilityType NextLvAbilityType = HeroStatusInformationNextLvAbilityType::None;
  zandrel::HeroTransState HeroTransState = zandrel::HeroTransState::Normal;
};

struct HeroStatusInformation {
  int Level = 0;
  std::string HeroName;
  zandrel::HeroRarity HeroRarity = zandrel::HeroRarity::Normal;
  std::string RarityKey;
  zandrel::HeroCountry HeroCountry = zandrel::HeroCountry::Zeus;
  std::string CountryKey;
  bool IsNotHuman = false;
  HeroSkillData Skill;
  bool CanEvo = false;
  int EvoSkillId = 0;
  int Heart = 0;
  int Attack = 0;
  int Shield = 0;
  std::string NextHeart;
  std::string NextAttack;
  std::string NextShield;
  // The player's next level-up of the hero, whatever level was asked for.
  int ConsumeCredit = 0;
  std::string UpdateAwardMessage;
  std::string ConsumeCreditMessage;
  std::string Story;
};

}  // namespace zandrel
