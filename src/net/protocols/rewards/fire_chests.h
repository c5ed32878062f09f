// Fire chests, whose rewards the player may replace a few times before claiming them.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/chest_name.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Carries the odds of fire chests, the chests a player holds, and the calls that replace and claim
// their rewards. A client reads the held chests first, then names one by `UID` to replace a reward
// or to claim. Both calls also send the selection the client currently has, and a replacement
// answers with the selected indexes and the number of replacements left.
struct FireChestRankProbDefine {
  int FireChestID = 0;
  int RequestArenaRank = 0;
  int HeroNum = 0;
  // Nothing here ties the length to `HeroNum`, so take the bound of a loop from the vector itself.
  std::vector<float> HeroProb;
  float ArcaneProb = 0.0f;
  RECORD(FireChestID, RequestArenaRank, HeroNum, HeroProb, ArcaneProb)
};

struct FireChestProbDefine {
  ChestName ChestType = ChestName::Novice;
  std::vector<FireChestRankProbDefine> RankProbDefines;
  RECORD(ChestType, RankProbDefines)
};

using GetFireChestProbDefinePackage = PlayerRequest;
struct GetFireChestProbDefineResultPackage {
  std::vector<FireChestProbDefine> FireChestProbDefines;
  RECORD(FireChestProbDefines)
};
using GetFireChestProbDefineCommand =
    Command<"GetFireChestProbDefine", Server::App, GetFireChestProbDefinePackage, GetFireChestProbDefineResultPackage>;

// `Index` is a position among `Defines`. It defaults to 0, which is out of range while the list is
// empty, so check the size before indexing.
struct FireChestReward {
  std::vector<AwardDefine> Defines;
  int Index = 0;
  RECORD(Defines, Index)
};

struct FireChestState {
  std::vector<FireChestReward> Rewards;
  // The odds carry this ID as well. It does not name the chest held; use `UID` for that.
  int FireChestID = 0;
  ChestName ChestType = ChestName::Novice;
  int UID = 0;  // names this chest in the other calls
  int ReplaceCount = 0;
  int RemainReplaceCount = 0;
  RECORD(Rewards, FireChestID, ChestType, UID, ReplaceCount, RemainReplaceCount)
};

using GetFireChestStatePackage = PlayerRequest;
struct GetFireChestStateResultPackage {
  std::vector<FireChestState> States;
  RECORD(States)
};
using GetFireChestStateCommand =
    Command<"GetFireChestState", Server::App, GetFireChestStatePackage, GetFireChestStateResultPackage>;

struct ReplaceNextFireChestRewardPackage {
  std::string PlayerID;
  int UID = 0;
  int RewardIndex = 0;
  int CurrentSelectedIndex = 0;
  RECORD(PlayerID, UID, RewardIndex, CurrentSelectedIndex)
};
struct ReplaceNextFireChestRewardResult {
  // Negative, and yet not a failure, so a test such as `Result < 0` would wrongly report an error.
  static constexpr int kAlreadyReplaced = -5;  // a success too: the card had been replaced by an answer that was lost
};
struct ReplaceNextFireChestRewardResultPackage {
  int Result = 0;  // `CallResult::kSuccess` and `ReplaceNextFireChestRewardResult::kAlreadyReplaced` are success
  // A list rather than just the index that changed, so a client whose earlier answer was lost can
  // bring its selection up to date from here.
  std::vector<int> SelectedIndexes;
  int RemainReplaceCount = 0;
  RECORD(Result, SelectedIndexes, RemainReplaceCount)
};
using ReplaceNextFireChestRewardCommand =
    Command<"ReplaceNextFireChestReward", Server::App, ReplaceNextFireChestRewardPackage,
            ReplaceNextFireChestRewardResultPackage>;

struct ClaimFireChestPackage {
  std::string PlayerID;
  int UID = 0;
  std::vector<int> CurrentSelectedIndexes;
  RECORD(PlayerID, UID, CurrentSelectedIndexes)
};
using ClaimFireChestResultPackage = AppliedAwardsAnswer;
using ClaimFireChestCommand =
    Command<"ClaimFireChest", Server::App, ClaimFireChestPackage, ClaimFireChestResultPackage>;

}  // namespace zandrel
