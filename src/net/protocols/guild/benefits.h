// A guild member's login awards and the guild store. Unlike the other guild calls, these go to the app server.
#pragma once

#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"
#include "net/protocols/common/store_slots.h"

namespace zandrel {

using GetGuildLoginAwardDefinePackage = PlayerRequest;
// Holds what can be won, not what the member has reached; that comes from GetGuildLoginAwardState.
// The daily award is a single definition, while the consecutive ones are a list.
struct GetGuildLoginAwardDefineResultPackage {
  AwardDefine DailyLoginAwardDefine;
  std::vector<AwardDefine> ConsecutiveLoginAwardDefines;
  RECORD(DailyLoginAwardDefine, ConsecutiveLoginAwardDefines)
};
using GetGuildLoginAwardDefineCommand = Command<"GetGuildLoginAwardDefine", Server::App,
                                                GetGuildLoginAwardDefinePackage, GetGuildLoginAwardDefineResultPackage>;

using GetGuildLoginAwardStatePackage = PlayerRequest;
// The member's progress, to be read against the definitions above. It names no awards itself, so a
// screen needs both answers.
struct GetGuildLoginAwardStateResultPackage {
  // An int and not a flag, so it can tell more than two states apart.
  int DailyAwardState = 0;
  int ConsecutiveDays = 0;
  // Compare it with ConsecutiveDays: with 5 days reached and day 3 claimed, the member has come
  // further than the last claim.
  int ClaimedConsecutiveDay = 0;
  RECORD(DailyAwardState, ConsecutiveDays, ClaimedConsecutiveDay)
};
using GetGuildLoginAwardStateCommand = Command<"GetGuildLoginAwardState", Server::App, GetGuildLoginAwardStatePackage,
                                               GetGuildLoginAwardStateResultPackage>;

// The `Result` of both login awards' claims.
struct ClaimGuildLoginAwardResult {
  // The two claims share these codes but not their answers: the daily one returns
  // AppliedAwardsAnswer and the consecutive one AwardsAnswer, so the code that handles the awards
  // differs.
  static constexpr int kNoGuild = -1;
  // One code for every reason that nothing is due: it doesn't tell an award already taken from one
  // not yet earned.
  static constexpr int kNothingToClaim = -2;
};
using ClaimGuildDailyLoginAwardPackage = PlayerRequest;
using ClaimGuildDailyLoginAwardResultPackage = AppliedAwardsAnswer;
using ClaimGuildDailyLoginAwardCommand =
    Command<"ClaimGuildDailyLoginAward", Server::App, ClaimGuildDailyLoginAwardPackage,
            ClaimGuildDailyLoginAwardResultPackage>;

using ClaimGuildConsecutiveLoginAwardPackage = PlayerRequest;
using ClaimGuildConsecutiveLoginAwardResultPackage = AwardsAnswer;
using ClaimGuildConsecutiveLoginAwardCommand =
    Command<"ClaimGuildConsecutiveLoginAward", Server::App, ClaimGuildConsecutiveLoginAwardPackage,
            ClaimGuildConsecutiveLoginAwardResultPackage>;

using GetGuildStoreDefinePackage = PlayerRequest;
using GetGuildStoreDefineResultPackage = StoreSlotsAnswer;
using GetGuildStoreDefineCommand =
    Command<"GetGuildStoreDefine", Server::App, GetGuildStoreDefinePackage, GetGuildStoreDefineResultPackage>;

using GetGuildStoreStatePackage = PlayerRequest;
using GetGuildStoreStateResultPackage = StoreStateAnswer;
using GetGuildStoreStateCommand =
    Command<"GetGuildStoreState", Server::App, GetGuildStoreStatePackage, GetGuildStoreStateResultPackage>;

using PurchaseGuildStoreItemPackage = SlotRequest;
using PurchaseGuildStoreItemResultPackage = AwardsAnswer;
using PurchaseGuildStoreItemCommand =
    Command<"PurchaseGuildStoreItem", Server::App, PurchaseGuildStoreItemPackage, PurchaseGuildStoreItemResultPackage>;

}  // namespace zandrel
