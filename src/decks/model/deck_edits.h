// The requests that each make one change to a deck. Their callers hear the result code, 0 for success.
#pragma once

#include "decks/model/decks.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/heroes/heroes.h"
#include "net/result_step.h"
#include "net/steps.h"

namespace zandrel {

// Leaves the deck model to its caller, to whom a request that never arrived is one more refusal.
template <class CommandType>
class DeckSlotEdit {
 public:
  static constexpr bool kAutoBind = true;

  void Send(typename CommandType::Request request, Callback<int> onResult) {
    command_->Send(
        std::move(request), [onResult](const ResultAnswer& answer) { onResult(answer.Result); },
        [onResult](const std::exception&) { onResult(kNotDelivered); });
  }

 private:
  Inject<CommandType> command_;
};

using PutHeroToDeckQueueCommand = DeckSlotEdit<PutHeroToDeckCommand>;
using RemoveDeckHeroQueueCommand = DeckSlotEdit<RemoveDeckHeroCommand>;
using SwapDeckHeroQueueCommand = DeckSlotEdit<SwapDeckHeroCommand>;

class ClearDeckHeroQueueCommand : public ResultStep<ClearDeckHeroCommand> {
 public:
  void Send(int deckId) { Send_({.DeckID = deckId}); }
};

// Has no result code: the deck that the answer names is the current one, whichever was asked for.
class SetCurrentDeckQueueCommand : public StoreStep<SetCurrentDeckCommand, GetCurrentDeckInfoProtocolModel> {};

class SetSingleHeroEvoStateQueueCommand : public ResultStep<SetSingleHeroEvoStateCommand> {
 public:
  void Send(int deckId, int slot, HeroTransState state) {
    Send_({.DeckID = deckId, .SlotIndex = slot, .EvoState = state}, [=, this](const Result& result) {
      if (result.Result == CallResult::kSuccess) decks_->SetHeroTransState(deckId, slot, state);
    });
  }

 private:
  Inject<GetHeroDeckLocalModel> decks_;
};

}  // namespace zandrel
