// The small pieces of what a player takes into battle, which decks, modes and battle messages share.
#pragma once

#include <cstdint>

#include "framework/records/record.h"

namespace zandrel {

// The form in which a hero fights.
enum class HeroTransState : uint8_t { Normal, Evolve };
ENUM_NAMES(HeroTransState, Normal, Evolve)

struct HeroSkinState {
  int HeroID = 0;
  int SkinID = 0;
  RECORD(HeroID, SkinID)
};

enum class ArcaneIDType {
  None = -1,
  AdditionalPoker = 0,
  IncAllHeroAtk = 1,
  Heal = 2,
  DecAllHeroAtk = 3,
  AddShield = 4,
  AddSwitchCard = 5,
  AdditionalPair = 6,
  AdditionalHighPoker = 7,
  SwitchPokerHand = 8,
  PickPokerCard = 9,
  AppreciateMana = 10,
  AddTriggerSkillPositionBuff = 11,
  AddCurseToOppo = 12,
  AddBarrierPositionBuff = 13,
  EnhanceStrikeAttack = 14,
};
ENUM_NAMES(ArcaneIDType, None, AdditionalPoker, IncAllHeroAtk, Heal, DecAllHeroAtk, AddShield, AddSwitchCard,
           AdditionalPair, AdditionalHighPoker, SwitchPokerHand, PickPokerCard, AppreciateMana,
           AddTriggerSkillPositionBuff, AddCurseToOppo, AddBarrierPositionBuff, EnhanceStrikeAttack)

// An arcane that a mode lends at level `Lv`, where the player's own is lower.
struct BoostedArcane {
  ArcaneIDType ID = ArcaneIDType::AdditionalPoker;
  int Lv = 0;
  RECORD(ID, Lv)
};

// A rune of the guild war.
struct RuneDefine {
  int ID = 0;
  RECORD(ID)
};

}  // namespace zandrel
