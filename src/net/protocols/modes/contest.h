// The seasonal contest: its tables, the player's standing, its rewards and its store.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"
#include "net/protocols/common/store_slots.h"

namespace zandrel {

using GetContestBattleBetDefinePackage = PlayerRequest;
// Each bet is a bare int, with no id beside it as the bet wheel's `BetDefine` has.
struct GetContestBattleBetDefineResultPackage {
  std::vector<int> BetDefines;
  RECORD(BetDefines)
};
using GetContestBattleBetDefineCommand =
    Command<"GetContestBattleBetDefine", Server::App, GetContestBattleBetDefinePackage,
            GetContestBattleBetDefineResultPackage>;

// The points for one contest level. They come without a rank beside them, so their place in the
// list carries the meaning and the list must not be sorted or thinned out.
struct ContestBattleRankPointDefine {
  int ContestLv = 0;
  std::vector<int> RankPoints;
  RECORD(ContestLv, RankPoints)
};

using GetContestBattleGroupRankPointDefinePackage = PlayerRequest;
struct GetContestBattleGroupRankPointDefineResultPackage {
  std::vector<ContestBattleRankPointDefine> RankPointDefines;
  RECORD(RankPointDefines)
};
using GetContestBattleGroupRankPointDefineCommand =
    Command<"GetContestBattleGroupRankPointDefine", Server::App, GetContestBattleGroupRankPointDefinePackage,
            GetContestBattleGroupRankPointDefineResultPackage>;

// One opening window. Its bounds are ints, while the season's times are text, so the two cannot be
// compared without a conversion. The answer holds a list, so a reader has to check every window
// before calling the contest closed.
struct ContestBattleOpeningDuration {
  int Start = 0;
  int End = 0;
  RECORD(Start, End)
};

using GetContestBattleOpeningDefinePackage = PlayerRequest;
struct GetContestBattleOpeningDefineResultPackage {
  std::vector<ContestBattleOpeningDuration> Durations;
  RECORD(Durations)
};
using GetContestBattleOpeningDefineCommand =
    Command<"GetContestBattleOpeningDefine", Server::App, GetContestBattleOpeningDefinePackage,
            GetContestBattleOpeningDefineResultPackage>;

// `ContestLv` is the key: match it with the `ContestLv` in the player's
// `ContestBattleRegisterInfo` to find the awards that apply.
struct ContestBattleRankingAwardDefine {
  int ContestLv = 0;
  int Trophies = 0;
  std::vector<RankingAwardDefine> Awards;
  RECORD(ContestLv, Trophies, Awards)
};

using GetContestBattleRankingAwardDefinePackage = PlayerRequest;
struct GetContestBattleRankingAwardDefineResultPackage {
  std::vector<ContestBattleRankingAwardDefine> ContestSets;
  RECORD(ContestSets)
};
using GetContestBattleRankingAwardDefineCommand =
    Command<"GetContestBattleRankingAwardDefine", Server::App, GetContestBattleRankingAwardDefinePackage,
            GetContestBattleRankingAwardDefineResultPackage>;

// `None` comes first and is also the default, so a season that was never filled in reads as
// neither resting nor in battle.
enum class ContestBattleSeasonState { None, Rest, InBattle };
ENUM_NAMES(ContestBattleSeasonState, None, Rest, InBattle)

struct ContestBattleSeasonInfo {
  int SeasonID = 0;
  ContestBattleSeasonState State = ContestBattleSeasonState::None;
  std::string StartTime;
  std::string BattleTime;
  // A list, since one season can have several checkpoints; the state's `LastCheckPointInfo` covers
  // just the latest of them.
  std::vector<std::string> CheckPoints;
  std::string EndTime;
  RECORD(SeasonID, State, StartTime, BattleTime, CheckPoints, EndTime)
};

// Test for `RegisteredAndJoined` itself. A test for anything other than `NotRegisterYet` would
// also let in a player whose registration has expired.
enum class ContestBattleRegisterState { NotRegisterYet, RegisteredAndJoined, RegisteredButExpired };
ENUM_NAMES(ContestBattleRegisterState, NotRegisterYet, RegisteredAndJoined, RegisteredButExpired)

struct ContestBattleRegisterInfo {
  int ContestLv = 0;
  int Trophies = 0;
  ContestBattleRegisterState RegisterState = ContestBattleRegisterState::NotRegisterYet;
  RECORD(ContestLv, Trophies, RegisterState)
};

struct DeckSetting {
  std::vector<BoostedArcane> BoostArcanes;
  RECORD(BoostArcanes)
};

// One row of the board, in spite of the name: the board is the vector of these in the state's
// answer.
struct ContestBattleRankingBoard {
  std::string PlayerName;
  std::string PlayerTag;
  int AvatarID = 0;
  int Rank = 0;
  int Points = 0;
  int BattleCount = 0;
  RECORD(PlayerName, PlayerTag, AvatarID, Rank, Points, BattleCount)
};

// The battles and points of the last checkpoint, apart from the `Points` and `BattleCount` in the
// player's row of the board.
struct ContestBattleLastCheckPointInfo {
  int BattleCount = 0;
  int AddedPoints = 0;
  RECORD(BattleCount, AddedPoints)
};

// The two flags ask for the optional parts of the answer.
struct GetPlayerContestBattleStatePackage {
  std::string PlayerID;
  // Both flags start false, so a request that sets neither goes without the register and season
  // parts. The deck setting, board, checkpoint and own rank have no flag.
  bool GetRegisterInfo = false;
  bool GetSeasonInfo = false;
  RECORD(PlayerID, GetRegisterInfo, GetSeasonInfo)
};
// The optional parts are held by value, so a part that was not asked for still reads as
// `NotRegisterYet` or as season state `None`. Those look like real answers; trust them just when
// the request set the matching flag.
struct GetPlayerContestBattleStateResultPackage {
  ContestBattleSeasonInfo SeasonInfo;
  ContestBattleRegisterInfo RegisterInfo;
  zandrel::DeckSetting DeckSetting;
  std::vector<ContestBattleRankingBoard> RankingBoard;
  ContestBattleLastCheckPointInfo LastCheckPointInfo;
  // Given separately, so the player's rank is known without a search of the board, even if the
  // board has no row for that player.
  int SelfRank = 0;
  RECORD(SeasonInfo, RegisterInfo, DeckSetting, RankingBoard, LastCheckPointInfo, SelfRank)
};
using GetPlayerContestBattleStateCommand =
    Command<"GetPlayerContestBattleState", Server::App, GetPlayerContestBattleStatePackage,
            GetPlayerContestBattleStateResultPackage>;

// The `Result` of the sign-up and of the pending reward's calls.
struct ContestResult {
  // The sign-up uses 2 and 3 and the pending reward's calls use 1, so a number keeps one meaning
  // across both groups. A new code should take a number that neither uses.
  static constexpr int kNotSigningUp = 2;
  static constexpr int kRankTooLow = 3;
  static constexpr int kNothingWaits = 1;
};
using RegisterContestBattlePackage = PlayerRequest;
// Brings the new state back with the result, so the caller can update its copy without asking
// `GetPlayerContestBattleState` again.
struct RegisterContestBattleResultPackage {
  int Result = 0;
  ContestBattleRegisterState RegisterState = ContestBattleRegisterState::NotRegisterYet;
  RECORD(Result, RegisterState)
};
using RegisterContestBattleCommand =
    Command<"RegisterContestBattle", Server::App, RegisterContestBattlePackage, RegisterContestBattleResultPackage>;

using HasContestBattlePendingRewardPackage = PlayerRequest;
// Shows the waiting rewards without claiming them. With `kNothingWaits` the two awards are still
// present but hold defaults, so read `Result` first.
struct HasContestBattlePendingRewardResultPackage {
  int Result = 0;
  AwardDefine RankReward;
  AwardDefine TrophiesReward;
  RECORD(Result, RankReward, TrophiesReward)
};
using HasContestBattlePendingRewardCommand =
    Command<"HasContestBattlePendingReward", Server::App, HasContestBattlePendingRewardPackage,
            HasContestBattlePendingRewardResultPackage>;

using ClaimContestBattlePendingRewardPackage = PlayerRequest;
// Does not repeat the rewards. A caller that wants to show them has to ask
// `HasContestBattlePendingReward` before claiming and keep that answer, since nothing waits any
// more after the claim.
struct ClaimContestBattlePendingRewardResultPackage {
  int Result = 0;
  int FinalHonorCoin = 0;
  RECORD(Result, FinalHonorCoin)
};
using ClaimContestBattlePendingRewardCommand =
    Command<"ClaimContestBattlePendingReward", Server::App, ClaimContestBattlePendingRewardPackage,
            ClaimContestBattlePendingRewardResultPackage>;

using GetContestBattleStoreDefinePackage = PlayerRequest;
using GetContestBattleStoreDefineResultPackage = StoreSlotsAnswer;
using GetContestBattleStoreDefineCommand =
    Command<"GetContestBattleStoreDefine", Server::App, GetContestBattleStoreDefinePackage,
            GetContestBattleStoreDefineResultPackage>;

using GetContestBattleStoreStatePackage = PlayerRequest;
using GetContestBattleStoreStateResultPackage = StoreStateAnswer;
using GetContestBattleStoreStateCommand =
    Command<"GetContestBattleStoreState", Server::App, GetContestBattleStoreStatePackage,
            GetContestBattleStoreStateResultPackage>;

using PurchaseContestBattleStoreItemPackage = SlotRequest;
using PurchaseContestBattleStoreItemResultPackage = AwardsAnswer;
using PurchaseContestBattleStoreItemCommand =
    Command<"PurchaseContestBattleStoreItem", Server::App, PurchaseContestBattleStoreItemPackage,
            PurchaseContestBattleStoreItemResultPackage>;

}  // namespace zandrel
