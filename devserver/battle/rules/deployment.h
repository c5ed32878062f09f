// What a player may do while a round is being arranged. A move that isn't allowed changes nothing.
#pragma once

#include <span>
#include <vector>

#include "battle/model/records/frame.h"
#include "devserver/battle/rules/battle.h"

namespace zandrel::devserver {

// How a move is told to the two sides. The opponent doesn't see drawn cards.
struct Report {
  RawPacket ForMover;
  RawPacket ForOpponent;
};
using Reports = std::vector<Report>;  // Empty for a move that was refused.

template <class Packet>
Report ReportOf(Packet packet) {
  Report report{.ForMover = RawPacket::Of(packet)};
  if constexpr (requires { packet.DrawnCards; }) packet.DrawnCards.clear();
  report.ForOpponent = RawPacket::Of(packet);
  return report;
}

// Remembers an arrangement in the making, legal or not.
bool NoteArrangement(Side& side, std::span<const PokerCard> cards, std::span<const int> heroes);
// Takes a legal arrangement of cards and heroes that the side holds as final.
bool FinishArrangement(Side& side, std::span<const PokerCard> cards, std::span<const int> heroes, int remainSeconds);
// When time is up: the last arrangement noted if it is legal, else a good one; empty rows take the first free heroes.
void ForceArrangement(Battle& battle, int playerIndex);
bool CanPlaceHeroes(const Side& side, std::span<const int> heroes);

// Draws `count` cards, for which as many are owed.
Reports SwitchCards(Battle& battle, int playerIndex, int count);
bool ReturnCards(Side& side, std::span<const PokerCard> cards);
// Takes back the cards of a switch that was never completed.
void AbandonSwitch(Side& side);

// Each slot changes its form at most once in a round.
Reports ChangeForm(Battle& battle, int playerIndex, int slotIndex, int heroId, HeroTransState form);

}  // namespace zandrel::devserver
