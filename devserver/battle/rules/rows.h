// Lays out the rows of a finished round: the hands, who wins each, the heroes' attack, and which skills fire.
#pragma once

#include <array>
#include <vector>

#include "devserver/battle/rules/battle.h"

namespace zandrel::devserver {

// An effect of a skill that fired.
struct Casting {
  SkillEffect Effect;
  int Rounds = 0;  // That the buff lasts, if it gives one.
};

struct Lineup {
  RoundResult Result;  // All but what only the clash can tell.
  std::vector<HeroSlot> Bench;
  std::array<std::vector<Casting>, kRowCount> Castings;  // None for a skill that was sealed.
};
using Lineups = std::array<Lineup, kPlayerCount>;

Lineups LayOutRows(const Battle& battle);

// As far as the player's own cards decide it.
bool DoesHandFireSkill(const HeroSlot& slot, RowType row, const PokerHand& hand, const PosBuffInfo& buffs);

}  // namespace zandrel::devserver
