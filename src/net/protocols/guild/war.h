// The state of the guild war: its season, its areas and strongholds, and the player's stronghold battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// The ENUM_NAMES list below repeats the enumerators by hand, so a new state has to be added in
// both places.
enum class WarStateType { Rest, InBattle };
ENUM_NAMES(WarStateType, Rest, InBattle)

using GetGuildWarStatePackage = PlayerRequest;
// The three times travel as text, so a caller has to parse them before it can compare them or
// count down to one. Left at its defaults, the answer reads as a war at rest in season 0.
struct GetGuildWarStateResultPackage {
  int Result = 0;
  int SeasonID = 0;
  // Both area ids start at 0, while StrongholdDefine starts its AreaID at -1, so two values that
  // nobody filled in don't match each other.
  int CurrentAreaID = 0;
  int LastAreaID = 0;
  WarStateType WarState = WarStateType::Rest;
  std::string SeasonStartTime;
  std::string BattleStartTime;
  std::string SeasonEndTime;
  RECORD(Result, SeasonID, CurrentAreaID, LastAreaID, WarState, SeasonStartTime, BattleStartTime, SeasonEndTime)
};
using GetGuildWarStateCommand =
    Command<"GetGuildWarState", Server::Guild, GetGuildWarStatePackage, GetGuildWarStateResultPackage>;

// Lock comes first and is also the default in StrongholdState, so a state that was never filled in
// reads as locked rather than open.
enum class StrongholdStateType { Lock, UnLock, Clear };
ENUM_NAMES(StrongholdStateType, Lock, UnLock, Clear)

enum class GainStateType { NoneDouble, InDouble, AlreadyUseDouble };
// Three states instead of a flag, so that a double not in use and a double already spent can be
// told apart.
ENUM_NAMES(GainStateType, NoneDouble, InDouble, AlreadyUseDouble)

struct PlayerDamage {
  int Rank = 0;
  std::string PlayerTag;
  int Damage = 0;
  RECORD(Rank, PlayerTag, Damage)
};

// Players are identified by tag here, not by PlayerID. Unlike PlayerDamage, the record carries no
// rank.
struct ContribRecord {
  std::string PlayerTag;
  int Contrib = 0;
  int Count = 0;
  RECORD(PlayerTag, Contrib, Count)
};

// Four commands answer with this record: the area and the single stronghold, each for this season
// and the last. A field changed here changes all four answers.
struct StrongholdState {
  // Starts at -1, so a default state can't be taken for a stronghold with id 0.
  int ID = -1;
  StrongholdStateType State = StrongholdStateType::Lock;
  int Damage = 0;
  float OccupancyRate = 0.0f;
  GainStateType GainState = GainStateType::NoneDouble;
  // Empty by default, so test for that before reading it as a time.
  std::string GainEndTime;
  std::vector<std::string> Combatants;
  // The type sets no bound of five. Code that lays out the rows has to go by the size of the list,
  // which may also be empty.
  std::vector<PlayerDamage> Top5Damage;
  std::vector<ContribRecord> PlayerContrib;
  RECORD(ID, State, Damage, OccupancyRate, GainState, GainEndTime, Combatants, Top5Damage, PlayerContrib)
};

// No area is named, unlike in GetStrongholdStatePackage: the command and the sender decide which
// one is meant. The last season's command uses this same request through an alias.
struct GetCurrentSeasonAreaStatePackage {
  std::string PlayerID;
  std::string GuildTag;
  std::string PlayerTag;
  RECORD(PlayerID, GuildTag, PlayerTag)
};
// The `Result` of the area's and the stronghold's states, of this season and the last.
struct GuildWarStateResult {
  // The codes are negative, so a Result left at 0 never reads as one of them.
  static constexpr int kNotInGuild = -1;
  static constexpr int kGuildNotInWar = -2;
  static constexpr int kNoStronghold = -3;
};

// ReadyToFight exists only in this answer; the last season's has no counterpart, since its battles
// are over.
struct GetCurrentSeasonAreaStateResultPackage {
  int Result = 0;
  bool ReadyToFight = false;
  float OccupancyRate = 0.0f;
  OrderedMap<int, StrongholdState> StrongholdStates;  // by stronghold id
  int BattleCount = 0;
  // The last season's answer calls its level Lv, so code that serves both answers can't read it
  // under one name.
  int GroupLv = 0;
  RECORD(Result, ReadyToFight, OccupancyRate, StrongholdStates, BattleCount, GroupLv)
};
using GetCurrentSeasonAreaStateCommand =
    Command<"GetCurrentSeasonAreaState", Server::Guild, GetCurrentSeasonAreaStatePackage,
            GetCurrentSeasonAreaStateResultPackage>;

using GetLastSeasonAreaStatePackage = GetCurrentSeasonAreaStatePackage;
struct GetLastSeasonAreaStateResultPackage {
  int Result = 0;
  float OccupancyRate = 0.0f;
  OrderedMap<int, StrongholdState> StrongholdStates;  // by stronghold id
  int BattleCount = 0;
  int Lv = 0;
  RECORD(Result, OccupancyRate, StrongholdStates, BattleCount, Lv)
};
using GetLastSeasonAreaStateCommand = Command<"GetLastSeasonAreaState", Server::Guild, GetLastSeasonAreaStatePackage,
                                              GetLastSeasonAreaStateResultPackage>;

// PlayerTag stands before GuildTag here but after it in GetCurrentSeasonAreaStatePackage. Both are
// strings, so the compiler won't catch a swap; set them by name.
struct GetStrongholdStatePackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  int AreaID = 0;
  int StrongholdID = 0;
  RECORD(PlayerID, PlayerTag, GuildTag, AreaID, StrongholdID)
};
// Check Result before State: a State left at its defaults looks like a locked stronghold with id
// -1, not like an error.
struct GetStrongholdStateResultPackage {
  int Result = 0;
  StrongholdState State;
  RECORD(Result, State)
};
using GetStrongholdStateCommand =
    Command<"GetStrongholdState", Server::Guild, GetStrongholdStatePackage, GetStrongholdStateResultPackage>;

using GetLastSeasonStrongholdStatePackage = GetStrongholdStatePackage;
using GetLastSeasonStrongholdStateResultPackage = GetStrongholdStateResultPackage;
using GetLastSeasonStrongholdStateCommand =
    Command<"GetLastSeasonStrongholdState", Server::Guild, GetLastSeasonStrongholdStatePackage,
            GetLastSeasonStrongholdStateResultPackage>;

using GetReChallengeCountPackage = PlayerRequest;
// There is no Result here. An answer left at its defaults can't be told from one that grants no
// free tries.
struct GetReChallengeCountResultPackage {
  int MaxFreeCount = 0;
  int RemainFreeCount = 0;
  int ReChallengeDiamond = 0;
  RECORD(MaxFreeCount, RemainFreeCount, ReChallengeDiamond)
};
using GetReChallengeCountCommand =
    Command<"GetReChallengeCount", Server::Guild, GetReChallengeCountPackage, GetReChallengeCountResultPackage>;

// Only the player is named. No score, stronghold or deck goes along, so the request itself can't
// say what is to be recorded.
struct UploadStrongholdBattleResultPackage {
  std::string PlayerID;
  std::string PlayerTag;
  RECORD(PlayerID, PlayerTag)
};
// The `Result` of an upload. The last three codes are the battle's season, whose war is over or can't be read: the
// score counts no more.
struct UploadStrongholdBattleResultResult {
  // The same numbers mean other things elsewhere: -1 is kNotInGuild in GuildWarStateResult and
  // kNoSeasonAtWar for a re-join. Read a Result only with the constants of its own command.
  static constexpr int kGuildSeasonUnread = -1;
  static constexpr int kGuildStateUnread = -2;
  static constexpr int kAreaSeasonUnread = -3;
  static constexpr int kStrongholdSeasonUnread = -4;
  static constexpr int kSeasonOver = -5;
  static constexpr int kStrongholdStateUnread = -6;
  static constexpr int kNotGuildMember = -7;
  // Nothing was recorded, and a result still held stays held.
  static constexpr int kScoreNotRecorded = -8;
};
using UploadStrongholdBattleResultResultPackage = ResultAnswer;
using UploadStrongholdBattleResultCommand =
    Command<"UploadStrongholdBattleResult", Server::Guild, UploadStrongholdBattleResultPackage,
            UploadStrongholdBattleResultResultPackage>;

struct StrongholdBattleResult {
  // Eight bits hold -128 to 127. The codes in use run from -1 to -3, and a new one has to stay
  // within that range.
  int8_t ErrorCode = 0;  // a StrongholdBattleErrorCode
  std::string PlayerID;
  std::string GuildTag;
  // Narrower than the int area ids elsewhere: it holds 0 to 255, and a -1 stored here would become
  // 255.
  uint8_t AreaID = 0;
  int StrongholdID = 0;
  int DeckID = 0;
  int TotalDamage = 0;
  int DamageGain = 0;
  // Sent next to the total and the gain, so a reader can show it without knowing how the two
  // combine.
  int FinalDamage = 0;
  std::string DamageRank;
  std::string GainEndTime;
  int AwardType = 0;  // a CommonAwardType
  int AwardID = 0;
  int AwardNumber = 0;
  RECORD(ErrorCode, PlayerID, GuildTag, AreaID, StrongholdID, DeckID, TotalDamage, DamageGain, FinalDamage, DamageRank,
         GainEndTime, AwardType, AwardID, AwardNumber)
};

// A held result that the server found faulty: it is never shown, only deleted.
struct StrongholdBattleErrorCode {
  static constexpr int kNoGuildWar = -1;
  static constexpr int kNoStronghold = -2;
  static constexpr int kStrongholdUnread = -3;
};

using GetStrongholdBattleResultPackage = PlayerRequest;
// Errors come on two levels: Result speaks for the call, BattleResult.ErrorCode for the held
// battle. A caller has to look at both before it shows anything.
struct GetStrongholdBattleResultResultPackage {
  int Result = 0;
  StrongholdBattleResult BattleResult;
  RECORD(Result, BattleResult)
};
using GetStrongholdBattleResultCommand =
    Command<"GetStrongholdBattleResult", Server::Guild, GetStrongholdBattleResultPackage,
            GetStrongholdBattleResultResultPackage>;

using ReJoinStrongholdBattlePackage = PlayerRequest;
// The `Result` of fighting a held battle's stronghold again.
struct ReJoinStrongholdBattleResult {
  // The battle's season is not at war: it was fought in a war that is over.
  static constexpr int kNoSeasonAtWar = -1;
  static constexpr int kNoReChallenges = -2;
  // Having too few diamonds is kept apart from kDiamondsNotTaken, where taking them failed.
  static constexpr int kNotEnoughDiamonds = -3;
  // No battle is held whose team could be readied again.
  static constexpr int kTeamNotReadied = -4;
  static constexpr int kDiamondsNotTaken = -5;
  static constexpr int kStrongholdTaken = -6;
};
using ReJoinStrongholdBattleResultPackage = ResultAnswer;
using ReJoinStrongholdBattleCommand = Command<"ReJoinStrongholdBattle", Server::Guild, ReJoinStrongholdBattlePackage,
                                              ReJoinStrongholdBattleResultPackage>;

using DeleteErrorStrongholdBattleResultPackage = PlayerRequest;
struct DeleteErrorStrongholdBattleResultResult {
  static constexpr int kNoLastSeasonInfo = -1;
  // Answers a held result that isn't faulty, so this call is not a way to drop a good one.
  static constexpr int kNotWrongState = -2;
};
using DeleteErrorStrongholdBattleResultResultPackage = ResultAnswer;
using DeleteErrorStrongholdBattleResultCommand =
    Command<"DeleteErrorStrongholdBattleResult", Server::Guild, DeleteErrorStrongholdBattleResultPackage,
            DeleteErrorStrongholdBattleResultResultPackage>;

}  // namespace zandrel
