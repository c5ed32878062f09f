// The awards for inviting new players.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// A player whom this one has invited, and the three arena awards that they earn.
struct InvitePlayerDefine {
  std::string FriendCode;
  std::string PlayerName;
  int AvatarID = 0;
  int Trophies = 0;
  bool Claim1Active = false;
  bool Claim2Active = false;
  bool Claim3Active = false;
  // Kept apart from the Active flags, so each award has two separate facts: whether its claim is
  // active and whether it has been claimed.
  bool Claimed1 = false;
  bool Claimed2 = false;
  bool Claimed3 = false;
  // The three Active flags come first and the three Claimed ones after them, as they are declared,
  // not in pairs by award.
  RECORD(FriendCode, PlayerName, AvatarID, Trophies, Claim1Active, Claim2Active, Claim3Active, Claimed1, Claimed2,
         Claimed3)
};

using GetInvitePlayerInfoPackage = PlayerRequest;
// The player's own standing, while the awards themselves come from GetInvitePlayerAwardDefine.
// InvitedCount travels beside the list of invited players, and nothing here ties it to the size of
// that list.
struct GetInvitePlayerInfoResultPackage {
  int Result = 0;
  bool AlreadyEnterCode = false;
  int InvitedCount = 0;
  // One index for the whole answer, unlike the arena awards, whose progress is held in flags on
  // each invited player.
  int ClaimIndex = 0;
  bool DailyClaim = false;
  std::vector<InvitePlayerDefine> InvitePlayerDefines;
  RECORD(Result, AlreadyEnterCode, InvitedCount, ClaimIndex, DailyClaim, InvitePlayerDefines)
};
using GetInvitePlayerInfoCommand =
    Command<"GetInvitePlayerInfo", Server::App, GetInvitePlayerInfoPackage, GetInvitePlayerInfoResultPackage>;

using GetInvitePlayerAwardDefinePackage = PlayerRequest;
// What can be earned, without any of the player's progress. The invite and daily awards are
// single, while the count and arena awards are lists with several steps.
struct GetInvitePlayerAwardDefineResultPackage {
  AwardDefine InviteAwardDefine;
  AwardDefine DailyAwardDefine;
  std::vector<AwardDefine> CountAwardDefine;
  std::vector<AwardDefine> ArenaAwardDefine;
  // A separate list from ArenaAwardDefine. The type doesn't hold the two to one length, so check
  // both sizes before reading them with the same index.
  std::vector<int> ArenaLevelDefine;
  RECORD(InviteAwardDefine, DailyAwardDefine, CountAwardDefine, ArenaAwardDefine, ArenaLevelDefine)
};
using GetInvitePlayerAwardDefineCommand =
    Command<"GetInvitePlayerAwardDefine", Server::App, GetInvitePlayerAwardDefinePackage,
            GetInvitePlayerAwardDefineResultPackage>;

// The `Result` of the referral calls: naming the inviter and claiming the awards.
struct ReferralResult {
  // The codes count up from 1, where the friend calls refuse with negative numbers. A test for a
  // `Result` below 0 would miss every one of these.
  static constexpr int kAlreadyEntered = 1;
  static constexpr int kNoSuchPlayer = 2;
  static constexpr int kOwnCode = 3;
  static constexpr int kAlreadyClaimed = 4;
  static constexpr int kNotYet = 5;
};
// Names the player who invited this one.
using EnterInvitePlayerPackage = FriendCodeRequest;
using EnterInvitePlayerResultPackage = AppliedAwardsAnswer;
using EnterInvitePlayerCommand =
    Command<"EnterInvitePlayer", Server::App, EnterInvitePlayerPackage, EnterInvitePlayerResultPackage>;

using ClaimInvitePlayerDailyAwardPackage = PlayerRequest;
using ClaimInvitePlayerDailyAwardResultPackage = AppliedAwardsAnswer;
using ClaimInvitePlayerDailyAwardCommand =
    Command<"ClaimInvitePlayerDailyAward", Server::App, ClaimInvitePlayerDailyAwardPackage,
            ClaimInvitePlayerDailyAwardResultPackage>;

using ClaimInvitePlayerCountAwardPackage = PlayerRequest;
using ClaimInvitePlayerCountAwardResultPackage = AppliedAwardsAnswer;
using ClaimInvitePlayerCountAwardCommand =
    Command<"ClaimInvitePlayerCountAward", Server::App, ClaimInvitePlayerCountAwardPackage,
            ClaimInvitePlayerCountAwardResultPackage>;

// An arena claim has to say which invited player it is for and which of that player's three awards
// is meant, so it has a package of its own where the daily and count claims send a PlayerRequest.
struct ClaimInvitePlayerArenaAwardPackage {
  std::string PlayerID;
  std::string FriendCode;  // the invited player's
  // Starts at 0, so a claim that forgets to set it looks the same as one that asks for index 0.
  int ClaimIndex = 0;
  RECORD(PlayerID, FriendCode, ClaimIndex)
};
using ClaimInvitePlayerArenaAwardResultPackage = AppliedAwardsAnswer;
using ClaimInvitePlayerArenaAwardCommand =
    Command<"ClaimInvitePlayerArenaAward", Server::App, ClaimInvitePlayerArenaAwardPackage,
            ClaimInvitePlayerArenaAwardResultPackage>;

}  // namespace zandrel
