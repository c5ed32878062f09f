// The runes on offer to each stronghold deck, the price of a new offer, and the steps that fetch, replace and take
// them.
#pragma once

#include <map>
#include <vector>

#include "net/protocols/decks/runes.h"
#include "net/result_step.h"

namespace zandrel {

class GuildWarRunesProtocolModel {
 public:
  // There is no offer, or it has been taken.
  bool IsDataNeedRefresh(int deckId) const;
  std::vector<RuneDefine> GetRunes(int deckId) const;
  void RecordDeckRunes(int deckId, std::vector<RuneDefine> runes, const GoodsPayment& payment);
  void SetAlreadySelectRunes(int deckId);

  // One price for all decks.
  void RecordPayment(const GoodsPayment& payment) { goodsPayment_ = payment; }
  const GoodsPayment& GetGoodsPayment() const { return goodsPayment_; }

 private:
  struct RecordRunesInfo {
    std::vector<RuneDefine> Runes;
    bool AlreadySelect = false;
  };

  std::map<int, RecordRunesInfo> offers_;
  GoodsPayment goodsPayment_;
};

class GetStrongholdDeckRunesQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  // Hears the deck and the result.
  void RegisterOnEndOfExecuted(Callback<int, int> onEnd) { onEnd_ = std::move(onEnd); }
  // Ends at once while the deck's offer stands.
  void Executed(int deckId);

 private:
  Inject<GetStrongholdDeckRunesCommand> command_;
  Inject<GuildWarRunesProtocolModel> runes_;
  Callback<int, int> onEnd_;
};

class RefreshStrongholdDeckRunesQueueCommand : public ResultStep<RefreshStrongholdDeckRunesCommand> {
 public:
  void Executed(int deckId);

 private:
  Inject<GuildWarRunesProtocolModel> runes_;
};

class SelectStrongholdDeckRuneQueueCommand : public ResultStep<SelectStrongholdDeckRuneCommand> {
 public:
  void Executed(int deckId, int slotId);

 private:
  Inject<GuildWarRunesProtocolModel> runes_;
};

class GetStrongholdDeckRunesPaymentQueueCommand : public ResultStep<GetStrongholdDeckRunesPaymentCommand> {
 public:
  void Executed();

 private:
  Inject<GuildWarRunesProtocolModel> runes_;
};

}  // namespace zandrel
