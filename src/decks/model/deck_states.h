// The names and locks of the main decks, and the price of opening a locked one.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "net/cached_define.h"
#include "net/protocols/decks/deck_states.h"
#include "net/result_step.h"
#include "net/steps.h"

namespace zandrel {

class LocalizationTextDefineModel;

class GetPlayerDeckStatesProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetStates(const std::vector<DeckState>& states);
  // An unknown deck is logged, reads as locked and takes no changes.
  DeckState GetState(int deckId) const;
  int GetUnlockedAmount() const;
  std::vector<std::string> GetDeckNames() const;  // By rising id.
  void SetDeckName(int deckId, std::string name);
  void UnlockDeck(int deckId);

 private:
  bool Knows_(int deckId) const;

  std::map<int, DeckState> states_;
};

class GetUnlockDeckPriceDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;

  void SetDefines(std::vector<UnlockDeckPriceDefine> defines) { defines_ = std::move(defines); }
  // An unknown deck is logged, and costs more than anyone can pay.
  GoodsPayment GetUnlockPrice(int deckId) const;

 private:
  std::vector<UnlockDeckPriceDefine> defines_;
};

class HeroBagDeckNameParser {
 public:
  static constexpr bool kAutoBind = true;

  // One name to show for each deck. A deck that the player has not named gets its number.
  std::vector<std::string> GetDeckNames(int deckAmount, std::vector<std::string> deckNamesFromServer) const;

 private:
  Inject<LocalizationTextDefineModel> texts_;
};

class GetPlayerDeckStatesQueueCommand : public RequestStep<GetPlayerDeckStatesCommand> {
  void Store_(const Result& result) override { states_->SetStates(result.DeckStates); }
  Inject<GetPlayerDeckStatesProtocolModel> states_;
};

class GetUnlockDeckPriceDefineQueueCommand
    : public CachedDefineList<GetUnlockDeckPriceDefineCommand, &GetUnlockDeckPriceDefineResultPacket::PriceDefines> {
  void Store_(const Defines& defines) override { prices_->SetDefines(defines); }
  Inject<GetUnlockDeckPriceDefineProtocolModel> prices_;
};

class ModifyDeckNameQueueCommand : public ResultStep<ModifyDeckNameCommand> {
 public:
  void Send(int deckId, std::string deckName);

 private:
  Inject<GetPlayerDeckStatesProtocolModel> states_;
};

class UnlockDeckQueueCommand : public ResultStep<UnlockDeckCommand> {
 public:
  void Send(int deckId);

 private:
  Inject<GetPlayerDeckStatesProtocolModel> states_;
};

}  // namespace zandrel
