/*
 * Packs a deck's id and its new mastery set, or its arcane as a plain number, into the request
 * that Send takes.
 */
#include "boosts/model/deck_boost_steps.h"

namespace zandrel {

void SetMasterySetQueueCommand::SendSetMasterySetProtocol(int deckId, std::string masterySet) {
  Send({.DeckID = deckId, .MasterySet = std::move(masterySet)});
}

void SwitchCurrentArcaneQueueCommand::SendSwitchCurrentMasterSkillProtocol(int deckId, ArcaneIDType arcaneId) {
  Send({.DeckID = deckId, .ArcaneID = static_cast<int>(arcaneId)});
}

}  // namespace zandrel
