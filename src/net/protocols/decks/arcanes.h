// The player's arcanes and what each does at each level.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Where the player stands with one arcane. A level-up answers with the same `Lv` and `CurrentExp`
// for the arcane it names, and the effect defines give what an arcane does at a level, found by
// arcane and level together.
struct ArcaneState {
  // The default is a real arcane (0), not `None` (-1), so this field can't show whether the record
  // was filled in.
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  int Lv = 0;
  int CurrentExp = 0;
  // Being in the list doesn't mean being owned; test this flag.
  bool Owned = false;
  RECORD(ArcaneID, Lv, CurrentExp, Owned)
};

using GetPlayerAllArcaneInfoPackage = PlayerRequest;
struct GetPlayerAllArcaneInfoResultPackage {
  std::vector<ArcaneState> ArcaneStates;
  std::string PlayerID;
  RECORD(ArcaneStates, PlayerID)
};
using GetPlayerAllArcaneInfoCommand =
    Command<"GetPlayerAllArcaneInfo", Server::App, GetPlayerAllArcaneInfoPackage, GetPlayerAllArcaneInfoResultPackage>;

struct LevelUpArcanePackage {
  std::string PlayerID;
  // For `Heal` this is 2, while the request code is made from the text "Heal".
  int ArcaneID = 0;  // an ArcaneIDType
  std::string DK;    // the request code, made from the arcane's name (not its number)
  RECORD(PlayerID, ArcaneID, DK)
};
// Compare with these names and not with `CallResult::kRefused`: that is also 1, which means
// `kNotOwned` here.
struct LevelUpArcaneResult {
  static constexpr int kNotOwned = 1;
  static constexpr int kAtMaxLevel = 2;
  static constexpr int kTooFewCards = 3;
  static constexpr int kTooFewCredits = 4;
  static constexpr int kBadRequestCode = 5;
};
struct LevelUpArcaneResultPackage {
  std::string PlayerID;
  // An enum here but an int in the request, so comparing the two takes a cast.
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  int Lv = 0;
  int CurrentExp = 0;
  int Result = 0;
  RECORD(PlayerID, ArcaneID, Lv, CurrentExp, Result)
};
using LevelUpArcaneCommand = Command<"LevelUpArcane", Server::App, LevelUpArcanePackage, LevelUpArcaneResultPackage>;

// What an arcane does. Not numbered like `ArcaneIDType`.
enum class ArcaneSkillType {
  // Taking 0 for `NoSkill` doesn't simply shift the rest by one: `Heal` is 2 in `ArcaneIDType` and
  // 4 here, yet `EnhanceStrikeAttack` is 14 in both. Never cast one enum to the other.
  NoSkill = 0,
  AdditionalPoker = 1,
  IncAllHeroAtk = 2,
  DecAllHeroAtk = 3,
  Heal = 4,
  AddShield = 5,
  AddSwitchCard = 6,
  AdditionalPair = 7,
  AdditionalHighPoker = 8,
  SwitchPokerHand = 9,
  PickPokerCard = 10,
  AppreciateMana = 11,
  AddTriggerSkillPositionBuff = 12,
  AddBarrierPositionBuff = 13,
  EnhanceStrikeAttack = 14,
  AddCurseToOppo = 15,
};
ENUM_NAMES(ArcaneSkillType, NoSkill, AdditionalPoker, IncAllHeroAtk, DecAllHeroAtk, Heal, AddShield, AddSwitchCard,
           AdditionalPair, AdditionalHighPoker, SwitchPokerHand, PickPokerCard, AppreciateMana,
           AddTriggerSkillPositionBuff, AddBarrierPositionBuff, EnhanceStrikeAttack, AddCurseToOppo)

struct ArcaneEffectDefine {
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  int CostPower = 0;
  float EffectValue = 0.0f;
  // Part of the key: a row is found by `ArcaneID` and `Level` together, so `Heal` at level 3 is a
  // different row from `Heal` at level 2.
  int Level = 0;
  ArcaneSkillType SkillType = ArcaneSkillType::NoSkill;
  RECORD(ArcaneID, CostPower, EffectValue, Level, SkillType)
};

using GetArcaneEffectDefinePackage = PlayerRequest;
struct GetArcaneEffectDefineResultPackage {
  // One flat list for all arcanes and levels.
  std::vector<ArcaneEffectDefine> Defines;
  RECORD(Defines)
};
using GetArcaneEffectDefineCommand =
    Command<"GetArcaneEffectDefine", Server::App, GetArcaneEffectDefinePackage, GetArcaneEffectDefineResultPackage>;

}  // namespace zandrel
