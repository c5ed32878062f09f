// The requests and answers that many calls share. Each call keeps its own names for them, as aliases.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

struct PlayerRequest {
  std::string PlayerID;
  RECORD(PlayerID)
};

struct LocalizedRequest {
  std::string PlayerID;
  std::string Lang;  // the abbreviation of the language that the answer's texts are wanted in
  RECORD(PlayerID, Lang)
};

struct SlotRequest {
  std::string PlayerID;
  int SlotID = 0;
  RECORD(PlayerID, SlotID)
};

struct FriendCodeRequest {
  std::string PlayerID;
  std::string FriendCode;
  RECORD(PlayerID, FriendCode)
};

struct PlayerTagRequest {
  std::string PlayerTag;  // the player's friend code
  RECORD(PlayerTag)
};

struct GuildRequest {
  std::string PlayerID;
  std::string GuildTag;
  RECORD(PlayerID, GuildTag)
};

// `Result` is `CallResult::kSuccess` for success, here and in every answer that doesn't say otherwise.
struct ResultAnswer {
  int Result = 0;
  RECORD(Result)
};

struct PlayerResultAnswer {
  std::string PlayerID;
  int Result = 0;
  RECORD(PlayerID, Result)
};

struct AwardsAnswer {
  int Result = 0;
  std::vector<PurchasePackDefine> Awards;
  RECORD(Result, Awards)
};

struct AppliedAwardsAnswer {
  int Result = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(Result, AppliedAwards)
};

struct PlayerAppliedAwardsAnswer {
  std::string PlayerID;
  int Result = 0;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(PlayerID, Result, AppliedAwards)
};

}  // namespace zandrel
