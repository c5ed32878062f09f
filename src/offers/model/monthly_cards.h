// The monthly cards: their defines, their awards, when each card held runs out, and whether one is active.
#pragma once

#include "net/cached_define.h"
#include "net/protocol_model.h"
#include "net/protocols/offers/monthly_cards.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

class GetMonthlyCardDefineProtocolModel : public ProtocolModel<GetMonthlyCardDefineResultPackage> {
 public:
  const std::vector<MonthlyCardDefine>& GetDefines() const { return package_.MonthlyCardDefine; }
  // Logged, and blank, for an unknown card.
  MonthlyCardDefine GetDefine(int cardId) const;
};

class GetMonthlyCardAwardDefineProtocolModel : public ProtocolModel<GetMonthlyCardAwardDefineResultPackage> {
 public:
  // Logged, and empty, for an unknown award.
  MonthlyCardAwardDefine GetDefine(int awardId) const;
  // The number of the award's first item; 0 when there is none.
  int GetFirstAwardNumber(int awardId) const;
};

class GetMonthlyCardStatesProtocolModel : public ProtocolModel<GetMonthlyCardStatesResultPackage> {
 public:
  // A card without a state ran out long ago.
  MonthlyCardState GetCardState(int cardId) const;
};

class GetMonthlyCardDefineQueueCommand
    : public StoreDefine<GetMonthlyCardDefineCommand, GetMonthlyCardDefineProtocolModel> {
 public:
  GetMonthlyCardDefineQueueCommand() : StoreDefine({.Name = "GetMonthlyCardDefineQueue.txt"}) {}
};
class GetMonthlyCardAwardDefineQueueCommand
    : public StoreDefine<GetMonthlyCardAwardDefineCommand, GetMonthlyCardAwardDefineProtocolModel> {
 public:
  GetMonthlyCardAwardDefineQueueCommand() : StoreDefine({.Name = "GetMonthlyCardAwardDefineQueue.txt"}) {}
};
class GetMonthlyCardStatesQueueCommand
    : public StoreStep<GetMonthlyCardStatesCommand, GetMonthlyCardStatesProtocolModel> {};

// A card is active to the end of the day on which it runs out, by the game clock.
class MonthlyCardPurchaseStateParser {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoAdsCardId = 2;

  bool IsCardPurchased(int cardId) const;
  bool IsNoAdsCardPurchased() const { return IsCardPurchased(kNoAdsCardId); }
  // Of an active card, the whole days to the day it runs out, at most its days; else all its days.
  int GetRemainDays(const MonthlyCardDefine& define) const;

 private:
  Inject<GetMonthlyCardStatesProtocolModel> states_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
