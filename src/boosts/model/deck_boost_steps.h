// The steps that send a deck's mastery set or its arcane. Their callers judge the result and tell the deck.
#pragma once

#include <string>

#include "net/protocol_model.h"
#include "net/protocols/decks/decks.h"
#include "net/steps.h"

namespace zandrel {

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
