/*
 * Fetches one deck, or sends a whole deck in a single request. A fetched deck goes to the model
 * under the id that was asked for before onEnd_ runs, so a listener can already read it there.
 */
#include "decks/model/deck_steps.h"

#include "decks/model/cooling_decks.h"
#include "decks/model/hero_bag_parser.h"

namespace zandrel {

void GetDeckQueueCommand::Execute(int deckId) {
  command_->Send({.DeckID = deckId}, [this, deckId](const GetDeckResultPackage& result) {
    decks_->InsertTeamWithPackage(result, deckId);
    onEnd_();
  });
}

void SetDeckSetQueueCommand::SendDeck(int deckId, std::string masterySet, ArcaneIDType arcaneId,
                                      std::vector<int> heroes, std::string evoSet) {
  Send_({.DeckID = deckId,
         .MasterySet = std::move(masterySet),
         .ArcaneID = arcaneId,
         .Heroes = std::move(heroes),
         .EvoSet = std::move(evoSet)});
}

}  // namespace zandrel
