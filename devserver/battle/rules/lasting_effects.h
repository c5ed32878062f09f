// What outlives a round: buffs on teams, heroes and rows, and the heroes' way from hand to discards.
#pragma once

#include <vector>

#include "devserver/battle/rules/battle.h"

namespace zandrel::devserver {

// Which heroes of the hand a buff picks.
enum class Aim { Random, Strongest, Weakest };

// A buff that lands on a side. Its value is a factor, an amount, or a count of heroes, cards or rounds.
struct Grant {
  BuffType Type = BuffType::NoBuff;
  float Value = 0;
  devserver::Aim Aim = devserver::Aim::Random;
  int Rounds = 0;  // For a team buff; at least one.
};

// All that one side takes away from a round, beside its numbers and position buffs.
struct Aftermath {
  std::vector<Grant> Grants;
  std::vector<HitEffectSet> Hits;
  std::vector<int> Clones;  // Hero ids that enter the pile.
  bool LosesBuffs = false;
  bool LosesDebuffs = false;
  int Revenge = 0;
};

Aim AimOf(EffectType type);
void ApplyGrant(Battle& battle, Side& side, const Grant& grant);
void ApplyMasteryEffect(Side& side, const ActivatedEffect& effect);
// Skills that alternate use their first branch in odd rounds.
void ChooseBranch(HeroCard& hero, int round);

// The played heroes leave, the old buffs age, and the new ones land.
void CloseRound(Battle& battle, Side& side, const RoundResult& result, const Aftermath& aftermath);

}  // namespace zandrel::devserver
