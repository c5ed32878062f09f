// The state of the guild war: its season, its areas and strongholds, and the player's stronghold battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

enum class WarStateType { Rest, InBattle };
ENUM_NAMES(WarStateType, Rest, InBattle)

using GetGuildWarStatePackage = PlayerRequest;
struct GetGuildWarStateResultPackage {
  int Result = 0;
  int SeasonID = 0;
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

enum class StrongholdStateType { Lock, UnLock, Clear };
ENUM_NAMES(StrongholdStateType, Lock, UnLock, Clear)

enum class GainStateType { NoneDouble, InDouble, AlreadyUseDouble };
ENUM_NAMES(GainStateType, NoneDouble, InDouble, AlreadyUseDouble)

struct PlayerDamage {
  int Rank = 0;
  std::string PlayerTag;
  int Damage = 0;
  RECORD(Rank, PlayerTag, Damage)
};

struct ContribRecord {
  std::string PlayerTag;
  int Contrib = 0;
  int Count = 0;
  RECORD(PlayerTag, Contrib, Count)
};

struct StrongholdState {
  int ID = -1;
  StrongholdStateType State = StrongholdStateType::Lock;
  int Damage = 0;
  float OccupancyRate = 0.0f;
  GainStateType GainState = GainStateType::NoneDouble;
  std::string GainEndTime;
  std::vector<std::string> Combatants;
  std::vector<PlayerDamage> Top5Damage;
  std::vector<ContribRecord> PlayerContrib;
  RECORD(ID, State, Damage, OccupancyRate, GainState, GainEndTime, Combatants, Top5Damage, PlayerContrib)
};

struct GetCurrentSeasonAreaStatePackage {
  std::string PlayerID;
  std::string GuildTag;
  std::string PlayerTag;
  RECORD(PlayerID, GuildTag, PlayerTag)
};
// The `Result` of the area's and the stronghold's states, of this season and the last.
struct GuildWarStateResult {
  static constexpr int kNotInGuild = -1;
  static constexpr int kGuildNotInWar = -2;
  static constexpr int kNoStronghold = -3;
};

struct GetCurrentSeasonAreaStateResultPackage {
  int Result = 0;
  bool ReadyToFight = false;
  float OccupancyRate = 0.0f;
  OrderedMap<int, StrongholdState> StrongholdStates;  // by stronghold id
  int BattleCount = 0;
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

struct GetStrongholdStatePackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  int AreaID = 0;
  int StrongholdID = 0;
  RECORD(PlayerID, PlayerTag, GuildTag, AreaID, StrongholdID)
};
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
struct GetReChallengeCountResultPackage {
  int MaxFreeCount = 0;
  int RemainFreeCount = 0;
  int ReChallengeDiamond = 0;
  RECORD(MaxFreeCount, RemainFreeCount, ReChallengeDiamond)
};
using GetReChallengeCountCommand =
    Command<"GetReChallengeCount", Server::Guild, GetReChallengeCountPackage, GetReChallengeCountResultPackage>;

struct UploadStrongholdBattleResultPackage {
  std::string PlayerID;
  std::string PlayerTag;
  RECORD(PlayerID, PlayerTag)
};
using UploadStrongholdBattleResultResultPackage = ResultAnswer;
using UploadStrongholdBattleResultCommand =
    Command<"UploadStrongholdBattleResult", Server::Guild, UploadStrongholdBattleResultPackage,
            UploadStrongholdBattleResultResultPackage>;

struct StrongholdBattleResult {
  int8_t ErrorCode = 0;
  std::string PlayerID;
  std::string GuildTag;
  uint8_t AreaID = 0;
  int StrongholdID = 0;
  int DeckID = 0;
  int TotalDamage = 0;
  int DamageGain = 0;
  int FinalDamage = 0;
  std::string DamageRank;
  std::string GainEndTime;
  int AwardType = 0;  // a CommonAwardType
  int AwardID = 0;
  int AwardNumber = 0;
  RECORD(ErrorCode, PlayerID, GuildTag, AreaID, StrongholdID, DeckID, TotalDamage, DamageGain, FinalDamage, DamageRank,
         GainEndTime, AwardType, AwardID, AwardNumber)
};

using GetStrongholdBattleResultPackage = PlayerRequest;
struct GetStrongholdBattleResultResultPackage {
  int Result = 0;
  StrongholdBattleResult BattleResult;
  RECORD(Result, BattleResult)
};
using GetStrongholdBattleResultCommand =
    Command<"GetStrongholdBattleResult", Server::Guild, GetStrongholdBattleResultPackage,
            GetStrongholdBattleResultResultPackage>;

using ReJoinStrongholdBattlePackage = PlayerRequest;
using ReJoinStrongholdBattleResultPackage = ResultAnswer;
using ReJoinStrongholdBattleCommand = Command<"ReJoinStrongholdBattle", Server::Guild, ReJoinStrongholdBattlePackage,
                                              ReJoinStrongholdBattleResultPackage>;

using DeleteErrorStrongholdBattleResultPackage = PlayerRequest;
struct DeleteErrorStrongholdBattleResultResult {
  static constexpr int kNoLastSeasonInfo = -1;
  static constexpr int kNotWrongState = -2;
};
using DeleteErrorStrongholdBattleResultResultPackage = ResultAnswer;
using DeleteErrorStrongholdBattleResultCommand =
    Command<"DeleteErrorStrongholdBattleResult", Server::Guild, DeleteErrorStrongholdBattleResultPackage,
            DeleteErrorStrongholdBattleResultResultPackage>;

}  // namespace zandrel
