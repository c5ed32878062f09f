// The steps that fetch decks and send a whole deck. Their callers judge the result and edit the deck model; a deck's
// mastery set and arcane are sent by the boosts.
#pragma once

#include <string>
#include <vector>

#include "decks/model/decks.h"
#include "net/result_step.h"
#include "net/steps.h"

namespace zandrel {

class GetCurrentDeckInfoQueueCommand : public StoreStep<GetCurrentDeckInfoCommand, GetCurrentDeckInfoProtocolModel> {};

class GetDeckQueueCommand : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override { Execute(currentDeck_->GetCurrentDeckID()); }
  void Execute(int deckId);
  std::string_view CallPath() const override { return GetDeckCommand::kPath; }

 private:
  Inject<GetDeckCommand> command_;
  Inject<GetCurrentDeckInfoProtocolModel> currentDeck_;
  Inject<GetHeroDeckLocalModel> decks_;
};

class SetDeckSetQueueCommand : public ResultStep<SetDeckSetCommand> {
 public:
  void SendDeck(int deckId, std::string masterySet, ArcaneIDType arcaneId, std::vector<int> heroes, std::string evoSet);
};

}  // namespace zandrel
