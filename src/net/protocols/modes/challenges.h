// Challenges: runs of battles under special deck rules, which end after a number of losses.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/currency.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The `Result` of the challenges' calls, as the local server answers them.
struct ChallengeResult {
  // The codes run from 1 to 8 and leave out 0, the value that `Result` starts with in the answers
  // below.
  static constexpr int kNoSuchChallenge = 1;
  static constexpr int kNotInProgress = 2;
  static constexpr int kNotJoined = 3;
  // The run has spent its losses: with a `MaxLose` of 3, this applies once `LoseCount` is 3.
  static constexpr int kLossesUsedUp = 4;
  static constexpr int kCompleted = 5;
  static constexpr int kNothingToClaim = 6;
  static constexpr int kNoContinueNeeded = 7;
  static constexpr int kNotAllowed = 8;
};

// Five commands use this one type under names of their own, so a field added here reaches all
// five. A command that needs more, such as `ClearChallengeDeck`, has a struct of its own instead.
struct ChallengeRequest {
  std::string PlayerID;
  int ChallengeID = 0;
  RECORD(PlayerID, ChallengeID)
};

struct ChallengeContent {
  int IconID = 0;
  std::string Title;
  std::string Content;
  RECORD(IconID, Title, Content)
};

// The player's standing in one challenge. It comes inside `ChallengeDefine` and again from
// `GetChallengeResult`, which leaves out `MaxLose`; to tell how many losses remain after a
// refresh, keep the define at hand. With `MaxLose` 3 and `LoseCount` 1, two remain.
struct ChallengeInfo {
  bool FirstJoin = false;
  int LoseCount = 0;
  int WinCount = 0;
  // `ClaimChallengeAward` sends no index, just the player and the challenge, so which awards are
  // due is settled by the side that answers.
  int ClaimIndex = 0;
  RECORD(FirstJoin, LoseCount, WinCount, ClaimIndex)
};

// Mixes what is fixed for the challenge with the asking player's own `ChallengeInfo`, so a stored
// copy belongs to one player and goes stale as that player fights.
struct ChallengeDefine {
  int ChallengeID = 0;
  std::string StartDate;
  std::string EndDate;
  std::vector<AwardDefine> AwardDefines;
  // `ChallengeContent` has a field of the same name, so the text itself is at `Content.Content`.
  ChallengeContent Content;
  int BattleDeckID = 0;
  int MaxLose = 0;
  zandrel::GoodsPayment GoodsPayment;
  zandrel::ChallengeInfo ChallengeInfo;
  int PlayerDeckID = 0;
  bool ForceMatchAI = false;
  // Starts at -1, where the other ids here start at 0, so an unset area can be told from area 0.
  int AreaID = -1;
  RECORD(ChallengeID, StartDate, EndDate, AwardDefines, Content, BattleDeckID, MaxLose, GoodsPayment, ChallengeInfo,
         PlayerDeckID, ForceMatchAI, AreaID)
};

struct GetChallengeDefinePackage {
  std::string PlayerID;
  std::string Language;  // the language's abbreviation
  RECORD(PlayerID, Language)
};
struct GetChallengeDefineResultPackage {
  std::vector<ChallengeDefine> ChallengeDefines;
  RECORD(ChallengeDefines)
};
using GetChallengeDefineCommand =
    Command<"GetChallengeDefine", Server::App, GetChallengeDefinePackage, GetChallengeDefineResultPackage>;

// What a challenge's deck may hold, and the levels that it fights at.
struct ChallengeDeckDefine {
  int ChallengeID = 0;
  bool IsHeroBlock = false;
  // Read it together with `IsHeroBlock`, as `ArcaneList` is read with `IsArcaneBlock`; the list
  // alone does not settle what a deck may hold.
  std::vector<int> HeroList;
  bool IsArcaneBlock = false;
  std::vector<ArcaneIDType> ArcaneList;
  std::vector<int> StandardHeroID;
  // A plain int, although `ArcaneList` holds `ArcaneIDType`; comparing the two takes a cast.
  int StandardArcaneID = 0;
  bool UseOwnedHeroLv = false;
  bool UseOwnedArcaneLv = false;
  // Counts when `UseOwnedHeroLv` is false: with `HeroLv` 10, heroes fight at level 10 whatever
  // their own level. `ArcaneLv` pairs with `UseOwnedArcaneLv` in the same way.
  int HeroLv = 0;
  int EvoLv = 0;
  int ArcaneLv = 0;
  int MasteryAmount = 0;
  std::vector<int> Runes;
  RECORD(ChallengeID, IsHeroBlock, HeroList, IsArcaneBlock, ArcaneList, StandardHeroID, StandardArcaneID,
         UseOwnedHeroLv, UseOwnedArcaneLv, HeroLv, EvoLv, ArcaneLv, MasteryAmount, Runes)
};

struct GetChallengeDeckDefinePackage {
  int ChallengeID = 0;
  std::string PlayerID;
  RECORD(ChallengeID, PlayerID)
};
// `Define` is held by value, so it is there even when the call is refused, filled with defaults
// such as `ChallengeID` 0. Read `Result` first.
struct GetChallengeDeckDefineResultPackage {
  ChallengeDeckDefine Define;
  int Result = 0;
  RECORD(Define, Result)
};
using GetChallengeDeckDefineCommand =
    Command<"GetChallengeDeckDefine", Server::App, GetChallengeDeckDefinePackage, GetChallengeDeckDefineResultPackage>;

using IsEnableChallengePackage = ChallengeRequest;
using IsEnableChallengeResultPackage = ResultAnswer;
using IsEnableChallengeCommand =
    Command<"IsEnableChallenge", Server::App, IsEnableChallengePackage, IsEnableChallengeResultPackage>;

using JoinChallengePackage = ChallengeRequest;
using JoinChallengeResultPackage = ResultAnswer;
using JoinChallengeCommand = Command<"JoinChallenge", Server::App, JoinChallengePackage, JoinChallengeResultPackage>;

using PurchaseChallengeTimesPackage = ChallengeRequest;
using PurchaseChallengeTimesResultPackage = ResultAnswer;
using PurchaseChallengeTimesCommand =
    Command<"PurchaseChallengeTimes", Server::App, PurchaseChallengeTimesPackage, PurchaseChallengeTimesResultPackage>;

using GetChallengeResultPackage = ChallengeRequest;
// The doubled word is the command's name followed by the usual ending for an answer;
// `GetChallengeResultPackage`, one word shorter, is the request.
struct GetChallengeResultResultPackage {
  int Result = 0;
  zandrel::ChallengeInfo ChallengeInfo;
  RECORD(Result, ChallengeInfo)
};
using GetChallengeResultCommand =
    Command<"GetChallengeResult", Server::App, GetChallengeResultPackage, GetChallengeResultResultPackage>;

using ClaimChallengeAwardPackage = ChallengeRequest;
using ClaimChallengeAwardResultPackage = AppliedAwardsAnswer;
using ClaimChallengeAwardCommand =
    Command<"ClaimChallengeAward", Server::App, ClaimChallengeAwardPackage, ClaimChallengeAwardResultPackage>;

struct ClearChallengeDeckPackage {
  std::string PlayerID;
  int ChallengeID = 0;
  // Starts false, so a caller who wants the mastery cleared along with the deck has to say so.
  bool NeedClearMastery = false;
  RECORD(PlayerID, ChallengeID, NeedClearMastery)
};
using ClearChallengeDeckResultPackage = ResultAnswer;
using ClearChallengeDeckCommand =
    Command<"ClearChallengeDeck", Server::App, ClearChallengeDeckPackage, ClearChallengeDeckResultPackage>;

struct SwitchChallengeArcanePackage {
  std::string PlayerID;
  int ChallengeID = 0;
  // Starts at `AdditionalPoker`, where `SetChallengeDeckSet` starts at `None`, so a request sent
  // without setting this field still names an arcane.
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  RECORD(PlayerID, ChallengeID, ArcaneID)
};
using SwitchChallengeArcaneResultPackage = ResultAnswer;
using SwitchChallengeArcaneCommand =
    Command<"SwitchChallengeArcane", Server::App, SwitchChallengeArcanePackage, SwitchChallengeArcaneResultPackage>;

// The heroes, arcane, forms and talents of a challenge's own deck, as one edit.
struct SetChallengeDeckSetPackage {
  // No flag tells which parts were edited, so an empty `Heroes` looks the same as one that was
  // never filled in. Fill in every part before sending.
  std::string PlayerID;
  int ChallengeID = 0;
  std::string MasterySet;
  ArcaneIDType ArcaneID = ArcaneIDType::None;
  std::vector<int> Heroes;
  std::string EvoSet;
  RECORD(PlayerID, ChallengeID, MasterySet, ArcaneID, Heroes, EvoSet)
};
using SetChallengeDeckSetResultPackage = ResultAnswer;
using SetChallengeDeckSetCommand =
    Command<"SetChallengeDeckSet", Server::App, SetChallengeDeckSetPackage, SetChallengeDeckSetResultPackage>;

}  // namespace zandrel
