// The monthly cards.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Lists the monthly cards and their awards, tells which cards a player holds and until when, and
// sells one. Definitions and award contents travel in separate answers: a card carries only award
// IDs, and the contents are found by looking those up as `AwardID` in the award list. `CardID`
// ties a definition to the player's state for that card and to the purchase request.
struct MonthlyCardDefine {
  int CardID = 0;
  int ActiveDays = 0;
  int ImmediatelyAwardID = 0;
  // Says whether `DailyAwardID` applies, so a reader need not take an ID of 0 as the sign of a
  // card without a daily award.
  bool HasDailyAward = false;
  int DailyAwardID = 0;
  // The type is qualified because the member takes its name; unqualified, `GoodsPayment` would
  // change meaning inside the struct, which compilers may reject.
  zandrel::GoodsPayment GoodsPayment;
  RECORD(CardID, ActiveDays, ImmediatelyAwardID, HasDailyAward, DailyAwardID, GoodsPayment)
};

using GetMonthlyCardDefinePackage = PlayerRequest;
struct GetMonthlyCardDefineResultPackage {
  int Result = 0;
  std::vector<zandrel::MonthlyCardDefine> MonthlyCardDefine;
  RECORD(Result, MonthlyCardDefine)
};
using GetMonthlyCardDefineCommand =
    Command<"GetMonthlyCardDefine", Server::App, GetMonthlyCardDefinePackage, GetMonthlyCardDefineResultPackage>;

struct MonthlyCardAwardDefine {
  int AwardID = 0;
  std::vector<AwardDefine> AwardDefines;
  RECORD(AwardID, AwardDefines)
};

using GetMonthlyCardAwardDefinePackage = PlayerRequest;
struct GetMonthlyCardAwardDefineResultPackage {
  int Result = 0;
  std::vector<zandrel::MonthlyCardAwardDefine> MonthlyCardAwardDefine;
  RECORD(Result, MonthlyCardAwardDefine)
};
using GetMonthlyCardAwardDefineCommand =
    Command<"GetMonthlyCardAwardDefine", Server::App, GetMonthlyCardAwardDefinePackage,
            GetMonthlyCardAwardDefineResultPackage>;

// When each card that the player holds runs out.
struct MonthlyCardState {
  int CardID = 0;
  // A date carried as text, so it has to be parsed before it can be compared with a clock.
  std::string ExpiredDate;
  RECORD(CardID, ExpiredDate)
};

using GetMonthlyCardStatesPackage = PlayerRequest;
struct GetMonthlyCardStatesResultPackage {
  int Result = 0;
  std::vector<zandrel::MonthlyCardState> MonthlyCardStates;
  RECORD(Result, MonthlyCardStates)
};
using GetMonthlyCardStatesCommand =
    Command<"GetMonthlyCardStates", Server::App, GetMonthlyCardStatesPackage, GetMonthlyCardStatesResultPackage>;

struct PurchaseMonthlyCardPackage {
  std::string PlayerID;
  int CardID = 0;
  std::string Payload;  // the platform store's receipt, or "Voucher"
  RECORD(PlayerID, CardID, Payload)
};
using PurchaseMonthlyCardResultPackage = AppliedAwardsAnswer;
using PurchaseMonthlyCardCommand =
    Command<"PurchaseMonthlyCard", Server::App, PurchaseMonthlyCardPackage, PurchaseMonthlyCardResultPackage>;

}  // namespace zandrel
