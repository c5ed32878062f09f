// The piggy bank: a dollar offer of the server's schedule, whose worth fills as the player plays.
#pragma once

#include <string>

#include "net/protocol_model.h"
#include "net/protocols/offers/piggy_bank.h"
#include "net/steps.h"

namespace zandrel {

class GameDateTimeRegulator;

class PiggyBankProtocolModel : public ProtocolModel<GetPiggyBankStateResultPackage> {};
class GetPiggyBankStateQueueCommand : public StoreStep<GetPiggyBankStateCommand, PiggyBankProtocolModel> {};

enum class PiggyBankState { NotOpen, Upcoming, InProgress, End, AlreadyPurchase };
ENUM_NAMES(PiggyBankState, NotOpen, Upcoming, InProgress, End, AlreadyPurchase)

struct PiggyBankBarInfo {
  float PiggyBankBarEnergy = 0;
  std::string PiggyBankBarCount;
};

// What the last state says, at the game clock's time. A time is reached with less than a second to go.
class PiggyBankBuilder {
 public:
  static constexpr bool kAutoBind = true;

  PiggyBankState GetPiggyBankState() const;
  bool CanStorePiggyBank() const { return GetPiggyBankState() == PiggyBankState::InProgress; }
  bool CanPurchase() const { return model_->GetPackage().PurchaseState == PiggyBankPurchaseState::CanPurchase; }
  bool CheckStartTimeIsExpired() const { return GetStartRemainSeconds() < 1; }
  bool CheckEndTimeIsExpired() const { return GetEndRemainSeconds() < 1; }
  int GetStartRemainSeconds() const;
  int GetEndRemainSeconds() const;
  // A bank whose full amount is not above 0 reads empty, "0/1".
  PiggyBankBarInfo GetPiggyBankBarInfo() const;

 private:
  Inject<PiggyBankProtocolModel> model_;
  Inject<GameDateTimeRegulator> clock_;
};

}  // namespace zandrel
