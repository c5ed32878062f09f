// The steps that fetch decks and send a whole deck, its mastery set or its arcane. Their callers judge the result and
// edit the deck model.
#pragma once

#include <string>
#include <vector>

#include "decks/model/decks.h"
#include "net/result_step.h"
#include "net/steps.h"

namespace zandrel {

// Binds the deck models and `HeroBagParser`, which needs `HeroModelModule`.
void DeckModule(Kernel& kernel);

class GetCurrentDeckInfoQueueCommand : public StoreStep<GetCurrentDeckInfoCommand, GetCurrentDeckInfoProtocolModel> {};

class GetDeckQueueCommand : public BaseContinuouslySendQueuedCommand {
 public:
  void Execute() override { Execute(currentDeck_->GetCurrentDeckID()); }
  void Execute(int deckId);

 private:
  Inject<GetDeckCommand> command_;
  Inject<GetCurrentDeckInfoProtocolModel> currentDeck_;
  Inject<GetHeroDeckLocalModel> decks_;
};

class SetDeckSetQueueCommand : public ResultStep<SetDeckSetCommand> {
 public:
  void SendDeck(int deckId, std::string masterySet, ArcaneIDType arcaneId, std::vector<int> heroes, std::string evoSet);
};

class SetMasterySetProtocolModel : public ProtocolModel<SetMasterySetResultPackage> {
 public:
  int GetDeckID() const { return package_.DeckID; }
  const std::string& GetMasterySet() const { return package_.MasterySet; }
  int GetResult() const { return package_.Result; }
};

class SetMasterySetQueueCommand : public StoreStep<SetMasterySetCommand, SetMasterySetProtocolModel> {
 public:
  void SendSetMasterySetProtocol(int deckId, std::string masterySet);
};

class SwitchCurrentArcaneProtocolModel : public ProtocolModel<SwitchCurrentArcaneResultPackage> {
 public:
  int GetDeckID() const { return package_.DeckID; }
  int GetResult() const { return package_.Result; }
};

class SwitchCurrentArcaneQueueCommand : public StoreStep<SwitchCurrentArcaneCommand, SwitchCurrentArcaneProtocolModel> {
 public:
  void SendSwitchCurrentMasterSkillProtocol(int deckId, ArcaneIDType arcaneId);
};

}  // namespace zandrel
