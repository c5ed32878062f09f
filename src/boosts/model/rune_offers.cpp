/*
 * Keeps the last offer of runes for each deck along with one shared price, and fills them from
 * server answers. A fetch is skipped while a deck's offer is still open; selecting closes it, and
 * recording a new one opens it again. Failed fetches and refreshes leave the stored offer and
 * price as they were.
 */
#include "boosts/model/rune_offers.h"

#include "engine/base/log.h"
#include "framework/text/format.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

bool GuildWarRunesProtocolModel::IsDataNeedRefresh(int deckId) const {
  const auto offer = offers_.find(deckId);
  return offer == offers_.end() || offer->second.AlreadySelect;
}

std::vector<RuneDefine> GuildWarRunesProtocolModel::GetRunes(int deckId) const {
  if (const auto offer = offers_.find(deckId); offer != offers_.end()) return offer->second.Runes;
  LogWarn(Format("Can not find Runes From Deck ID : {0}", deckId));
  return {};
}

void GuildWarRunesProtocolModel::RecordDeckRunes(int deckId, std::vector<RuneDefine> runes,
                                                 const GoodsPayment& payment) {
  // A fresh entry replaces the old one, which also sets AlreadySelect back to false.
  offers_[deckId] = {.Runes = std::move(runes)};
  RecordPayment(payment);
}

void GuildWarRunesProtocolModel::SetAlreadySelectRunes(int deckId) {
  if (const auto offer = offers_.find(deckId); offer != offers_.end()) {
    // The runes stay stored, so GetRunes still returns them.
    offer->second.AlreadySelect = true;
  } else {
    LogWarn(Format("Can not find Already Select Runes From Deck ID : {0}", deckId));
  }
}

void GetStrongholdDeckRunesQueueCommand::Executed(int deckId) {
  // onEnd_ runs here before Executed returns, so it has to be registered first.
  if (!runes_->IsDataNeedRefresh(deckId)) return onEnd_(deckId, 0);
  command_->Send({.DeckID = deckId}, [this, deckId](const GetStrongholdDeckRunesResultPackage& result) {
    if (result.Result == CallResult::kSuccess) runes_->RecordDeckRunes(deckId, result.Runes, result.Payment);
    // Comes after the recording, so that a listener can read the new runes from the model.
    onEnd_(deckId, result.Result);
  });
}

void RefreshStrongholdDeckRunesQueueCommand::Executed(int deckId) {
  Send_({.DeckID = deckId}, [this, deckId](const Result& result) {
    if (result.Result == CallResult::kSuccess) runes_->RecordDeckRunes(deckId, result.Runes, result.Payment);
  });
}

// A refusal ends the offer too, so that the next opening asks the server how things stand.
void SelectStrongholdDeckRuneQueueCommand::Executed(int deckId, int slotId) {
  Send_({.DeckID = deckId, .SlotID = slotId}, [this, deckId](const Result&) { runes_->SetAlreadySelectRunes(deckId); });
}

void GetStrongholdDeckRunesPaymentQueueCommand::Executed() {
  Send_({}, [this](const Result& result) {
    if (result.Result == CallResult::kSuccess) runes_->RecordPayment(result.Payment);
  });
}

}  // namespace zandrel
