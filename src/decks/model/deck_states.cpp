/*
 * Holds the decks' names, locks and prices, and turns stored names into names to show. The states
 * come in whole through SetStates; after that, the rename and unlock steps change single entries,
 * and only when the server reports success. Changes and lookups by id pass through Knows_, which
 * logs an unknown deck and keeps it out of the map.
 */
#include "decks/model/deck_states.h"

#include <algorithm>

#include "engine/base/checked.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void GetPlayerDeckStatesProtocolModel::SetStates(const std::vector<DeckState>& states) {
  // Without this, decks missing from the new list would live on. If an id comes twice, the later
  // state stays.
  states_.clear();
  for (const DeckState& state : states) states_[state.DeckID] = state;
}

DeckState GetPlayerDeckStatesProtocolModel::GetState(int deckId) const {
  // The state for an unknown deck is made for this answer only and not stored, so it adds nothing
  // to the amounts and names below.
  return Knows_(deckId) ? states_.at(deckId) : DeckState{.DeckID = deckId, .Locked = true};
}

int GetPlayerDeckStatesProtocolModel::GetUnlockedAmount() const {
  return static_cast<int>(std::ranges::count_if(states_, [](const auto& entry) { return !entry.second.Locked; }));
}

std::vector<std::string> GetPlayerDeckStatesProtocolModel::GetDeckNames() const {
  std::vector<std::string> names;
  for (const auto& [deckId, state] : states_) names.push_back(state.DeckName);
  return names;
}

void GetPlayerDeckStatesProtocolModel::SetDeckName(int deckId, std::string name) {
  if (Knows_(deckId)) states_.at(deckId).DeckName = std::move(name);
}

void GetPlayerDeckStatesProtocolModel::UnlockDeck(int deckId) {
  if (Knows_(deckId)) states_.at(deckId).Locked = false;
}

bool GetPlayerDeckStatesProtocolModel::Knows_(int deckId) const {
  if (states_.contains(deckId)) return true;
  LogWarn(Format("Not found deck state for deckID : {0}", deckId));
  return false;
}

GoodsPayment GetUnlockDeckPriceDefineProtocolModel::GetUnlockPrice(int deckId) const {
  if (const auto* define = FindBy(defines_, &UnlockDeckPriceDefine::DeckID, deckId)) return define->UnlockPrice;
  LogWarn(Format("Not found unlock price for deckID : {0}", deckId));
  return {CurrencyType::Diamond, 1e12f};
}

std::vector<std::string> HeroBagDeckNameParser::GetDeckNames(int deckAmount,
                                                             std::vector<std::string> deckNamesFromServer) const {
  std::vector<std::string> names = std::move(deckNamesFromServer);
  // Surplus names are cut and missing ones filled with the default, which is also the key of the
  // text shown instead. For 3 decks and the single name "Raid", the result is "Raid" and then the
  // default text with 2 and with 3. The max keeps a negative amount from turning into a huge size.
  names.resize(std::max(deckAmount, 0), kDefaultDeckName);
  for (int index = 0; index < Count(names); ++index) {
    if (names[index] == kDefaultDeckName) names[index] = texts_->GetTextByKey(kDefaultDeckName, index + 1);
  }
  return names;
}

void ModifyDeckNameQueueCommand::Send(int deckId, std::string deckName) {
  Send_({.DeckID = deckId, .DeckName = std::move(deckName)}, [this, deckId](const Result& result) {
    // The name stored is the one in the answer, not the one that was sent.
    if (result.Result == CallResult::kSuccess) states_->SetDeckName(deckId, result.DeckName);
  });
}

void UnlockDeckQueueCommand::Send(int deckId) {
  Send_({.DeckID = deckId}, [this, deckId](const Result& result) {
    if (result.Result == CallResult::kSuccess) states_->UnlockDeck(deckId);
  });
}

}  // namespace zandrel
