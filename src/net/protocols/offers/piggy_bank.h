// The piggy bank, which fills as the player plays and is bought to be opened.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

struct PiggyBankDefine {
  int ID = 0;
  std::string StartTime;
  std::string EndTime;
  float Price = 0.0f;  // US dollars
  int StoredType = 0;
  int StoreAmount = 0;  // the amount at which it is full
  std::vector<AwardDefine> ClaimAwards;
  RECORD(ID, StartTime, EndTime, Price, StoredType, StoreAmount, ClaimAwards)
};

enum class PiggyBankPurchaseState { CanNotPurchase, CanPurchase, AlreadyPurchase };
ENUM_NAMES(PiggyBankPurchaseState, CanNotPurchase, CanPurchase, AlreadyPurchase)

using GetPiggyBankStatePackage = PlayerRequest;
struct GetPiggyBankStateResultPackage {
  bool Scheduled = false;  // a piggy bank is running
  PiggyBankDefine Define;
  int StoredCurrency = 0;
  PiggyBankPurchaseState PurchaseState = PiggyBankPurchaseState::CanNotPurchase;
  RECORD(Scheduled, Define, StoredCurrency, PurchaseState)
};
using GetPiggyBankStateCommand =
    Command<"GetPiggyBankState", Server::App, GetPiggyBankStatePackage, GetPiggyBankStateResultPackage>;

struct PurchasePiggyBankItemPackage {
  std::string PlayerID;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, Payload)
};
using PurchasePiggyBankItemResultPackage = AppliedAwardsAnswer;
using PurchasePiggyBankItemCommand =
    Command<"PurchasePiggyBankItem", Server::App, PurchasePiggyBankItemPackage, PurchasePiggyBankItemResultPackage>;

}  // namespace zandrel
