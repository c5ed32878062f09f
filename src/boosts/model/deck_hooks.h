// What the arcanes and the mastery ask of the decks that carry them. The decks' module fills it, and every scene with
// boosts carries that module.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "net/protocols/common/loadout.h"
#include "net/protocols/decks/cooling_decks.h"

namespace zandrel {

struct BoostDeckHooks {
  static constexpr bool kAutoBind = true;

  // The main deck in use, and the number that the player sees for it.
  std::function<int()> CurrentDeckId;
  std::function<int()> CurrentDisplayDeckId;
  // A main or challenge deck's arcane and mastery set, and the edits that the server has confirmed. A deck not fetched
  // takes no edit, and asking for its arcane is logged.
  std::function<ArcaneIDType(int deckId)> DeckArcane;
  std::function<std::string(int deckId)> DeckMasterySet;
  std::function<void(int deckId, ArcaneIDType arcaneId)> SetDeckArcane;
  std::function<void(int deckId, std::string masterySet)> SetDeckMasterySet;
  // A cooling team's mastery set, which throws for a team that its kind lacks, and the arcanes that the kind lends.
  std::function<std::string(CoolingDeckType deckType, int teamIndex)> CoolingDeckMasterySet;
  std::function<std::vector<BoostedArcane>(CoolingDeckType deckType)> CoolingBoostArcanes;
};

}  // namespace zandrel
