// The daily quests, their chest, and the daily gifts.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Carries the calls for a player's daily quests, their chest and a run of three daily gifts. A
// client fetches the quest list first and then claims or replaces a quest by its position, so both
// sides have to agree on the order of that list. The chest and the gifts are claimed with a plain
// player request, and the server decides which gift is next.
struct QuestInfo {
  int QuestID = 0;
  // No target travels with it, so this record alone does not tell how much is left to do.
  int QuestProgress = 0;
  bool Claimed = false;
  RECORD(QuestID, QuestProgress, Claimed)
};

using GetQuestInfoPackage = PlayerRequest;
struct GetQuestInfoResultPackage {
  std::string PlayerID;
  int ChestType = 0;
  int ChestProgress = 0;
  std::vector<QuestInfo> Defines;
  int ReplaceCount = 0;
  int WatchAdCount = 0;
  RECORD(PlayerID, ChestType, ChestProgress, Defines, ReplaceCount, WatchAdCount)
};
using GetQuestInfoCommand = Command<"GetQuestInfo", Server::App, GetQuestInfoPackage, GetQuestInfoResultPackage>;

struct ClaimQuestTaskPackage {
  std::string PlayerID;
  int ClaimIndex = 0;  // into the quest list
  RECORD(PlayerID, ClaimIndex)
};
using ClaimQuestTaskResultPackage = PlayerAppliedAwardsAnswer;
using ClaimQuestTaskCommand =
    Command<"ClaimQuestTask", Server::App, ClaimQuestTaskPackage, ClaimQuestTaskResultPackage>;

using ClaimQuestChestPackage = PlayerRequest;
using ClaimQuestChestResultPackage = PlayerAppliedAwardsAnswer;
using ClaimQuestChestCommand =
    Command<"ClaimQuestChest", Server::App, ClaimQuestChestPackage, ClaimQuestChestResultPackage>;

struct ReplaceQuestPackage {
  std::string PlayerID;
  bool IsAD = false;  // paid for by watching an ad
  // A position, not a quest ID. After a replacement that position holds another quest, so put the
  // answer's `QuestID` into any kept list before using the index again.
  int QuestIndex = 0;
  RECORD(PlayerID, IsAD, QuestIndex)
};
// Codes belong to their own call: 2 is a lack of diamonds here but `kNotClaimable` in
// `TopUpClaimResult`.
struct ReplaceQuestResult {
  static constexpr int kNotEnoughDiamonds = 2;
};
struct ReplaceQuestResultPackage {
  std::string PlayerID;
  int Result = 0;   // `ReplaceQuestResult`
  int QuestID = 0;  // the new quest
  RECORD(PlayerID, Result, QuestID)
};
using ReplaceQuestCommand = Command<"ReplaceQuest", Server::App, ReplaceQuestPackage, ReplaceQuestResultPackage>;

using GetDailyGiftInfoPackage = PlayerRequest;
struct GetDailyGiftInfoResultPackage {
  std::string PlayerID;
  int ClaimIndex = 0;
  std::string NextOpenDate;
  // The three awards are separate fields, not a list, so code that picks one by `ClaimIndex` has
  // to map the number to a field, and a fourth gift would change this record.
  int AwardID1 = 0;
  int AwardID2 = 0;
  int AwardID3 = 0;
  RECORD(PlayerID, ClaimIndex, NextOpenDate, AwardID1, AwardID2, AwardID3)
};
using GetDailyGiftInfoCommand =
    Command<"GetDailyGiftInfo", Server::App, GetDailyGiftInfoPackage, GetDailyGiftInfoResultPackage>;

// Claims the next gift; the server knows which.
using ClaimDailyGiftByOrderPackage = PlayerRequest;
struct ClaimDailyGiftByOrderResultPackage {
  std::string PlayerID;
  int Result = 0;
  int QuestProgress = 0;
  // Test for -1 before using this to pick a gift.
  int ClaimIndex = 0;  // -1 after the last of the three
  std::string NextOpenDate;
  std::vector<PurchasePackDefine> AppliedAwards;
  RECORD(PlayerID, Result, QuestProgress, ClaimIndex, NextOpenDate, AppliedAwards)
};
using ClaimDailyGiftByOrderCommand =
    Command<"ClaimDailyGiftByOrder", Server::App, ClaimDailyGiftByOrderPackage, ClaimDailyGiftByOrderResultPackage>;

}  // namespace zandrel
