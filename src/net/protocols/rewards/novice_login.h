// A new player's awards for coming back.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Carries the login awards of new players: the award lists, the player's day counts, and the claim
// of one day. The consecutive and cumulative tracks run side by side, each with its own count and
// its own claimed day, so a claim has to name the track as well as the day.
enum class NoviceLoginAwardType { None, Consecutive, Cumulative };
ENUM_NAMES(NoviceLoginAwardType, None, Consecutive, Cumulative)

struct LoginAwardDefine {
  int DayID = 0;
  // Qualified because the member has the same name as its type.
  zandrel::AwardDefine AwardDefine;
  RECORD(DayID, AwardDefine)
};

using GetNoviceLoginAwardDefinePackage = PlayerRequest;
struct GetNoviceLoginAwardDefineResultPackage {
  std::vector<LoginAwardDefine> ConsecutiveLoginAwardDefines;
  std::vector<LoginAwardDefine> DailyLoginAwardDefines;
  RECORD(ConsecutiveLoginAwardDefines, DailyLoginAwardDefines)
};
using GetNoviceLoginAwardDefineCommand =
    Command<"GetNoviceLoginAwardDefine", Server::App, GetNoviceLoginAwardDefinePackage,
            GetNoviceLoginAwardDefineResultPackage>;

using GetNoviceLoginAwardStatePackage = PlayerRequest;
struct GetNoviceLoginAwardStateResultPackage {
  int ConsecutiveDays = 0;
  int ClaimedConsecutiveDay = 0;
  int CumulativeDays = 0;
  int ClaimedCumulativeDay = 0;
  RECORD(ConsecutiveDays, ClaimedConsecutiveDay, CumulativeDays, ClaimedCumulativeDay)
};
using GetNoviceLoginAwardStateCommand = Command<"GetNoviceLoginAwardState", Server::App,
                                                GetNoviceLoginAwardStatePackage, GetNoviceLoginAwardStateResultPackage>;

struct ClaimNoviceLoginAwardStatePackage {
  std::string PlayerID;
  int DayID = 0;
  // `Consecutive` is 1 and `Cumulative` is 2. The default of 0 is `None`, which names no track, so
  // set this before sending.
  int Type = 0;  // a NoviceLoginAwardType
  RECORD(PlayerID, DayID, Type)
};
struct ClaimNoviceLoginAwardResult {
  // The only code named for a refusal, so it does not tell the caller the reason.
  static constexpr int kRefused = -1;
};
struct ClaimNoviceLoginAwardStateResultPackage {
  int Result = 0;  // `ClaimNoviceLoginAwardResult`
  // The track does not come back with the day, so the caller has to remember which `Type` it
  // claimed.
  int DayID = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, DayID, AppliedAwards)
};
using ClaimNoviceLoginAwardCommand = Command<"ClaimNoviceLoginAward", Server::App, ClaimNoviceLoginAwardStatePackage,
                                             ClaimNoviceLoginAwardStateResultPackage>;

}  // namespace zandrel
