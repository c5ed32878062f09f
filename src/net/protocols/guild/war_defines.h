// The tables of the guild war: strongholds, monsters, damage ranks, texts and ranking awards.
#pragma once

#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/awards.h"
#include "net/protocols/common/loadout.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

// Stronghold ranks are an enum, while the rank in DamageRankDefine is text; the two are unrelated.
enum class StrongholdRankType { Common, Rare, Epic, Legendary };
ENUM_NAMES(StrongholdRankType, Common, Rare, Epic, Legendary)

struct StrongholdRuneDefine {
  std::vector<int> OpponentRunes;
  std::vector<int> SelfRunes;
  RECORD(OpponentRunes, SelfRunes)
};

// The fixed side of a stronghold. What changes during the war, such as damage and occupancy, is in
// StrongholdState, matched by StrongholdID.
struct StrongholdDefine {
  int AreaID = -1;
  int StrongholdID = -1;
  StrongholdRankType Rank = StrongholdRankType::Common;
  // Describes the start only; whether the stronghold is open now is told by
  // StrongholdState::State.
  bool DefaultUnlock = false;
  int MaxRound = 0;
  int TakeScore = 0;  // the damage that takes the stronghold
  // Leads to the MonsterTeamListDefine with the same id. The defaults differ, 0 here and -1 there,
  // so two rows left at their defaults don't pair up.
  int MonsterTeamID = 0;
  // A list, so the way on may branch; when it is empty, the stronghold leads to no other.
  std::vector<int> NextStrongholds;
  int AwardType = 0;  // a CommonAwardType
  int AwardID = 0;
  int AwardNumber = 0;
  // The type is written with its namespace because the member bears the same name. Without it the
  // name would change its meaning inside the struct, which compilers may reject.
  zandrel::StrongholdRuneDefine StrongholdRuneDefine;
  RECORD(AreaID, StrongholdID, Rank, DefaultUnlock, MaxRound, TakeScore, MonsterTeamID, NextStrongholds, AwardType,
         AwardID, AwardNumber, StrongholdRuneDefine)
};

// The strongholds of this season and of the last.
using GetGuildWarStrongholdDefinePackage = PlayerRequest;
// Both seasons come in one answer. Look up a last season's state in Last, since a row of Current
// may describe the stronghold differently.
struct GetGuildWarStrongholdDefineResultPackage {
  std::vector<StrongholdDefine> Current;
  std::vector<StrongholdDefine> Last;
  RECORD(Current, Last)
};
using GetGuildWarStrongholdDefineCommand =
    Command<"GetGuildWarStrongholdDefine", Server::Guild, GetGuildWarStrongholdDefinePackage,
            GetGuildWarStrongholdDefineResultPackage>;

struct MonsterHero {
  int ID = 0;
  int Lv = 0;
  RECORD(ID, Lv)
};

// One team, in spite of its name. Hit points and shield belong to the team as a whole; its heroes
// bring only an id and a level.
struct MonsterTeamListDefine {
  int MonsterTeamID = -1;
  // The default is a real arcane, so this field can't show that a team was never filled in; a
  // MonsterTeamID of -1 can.
  ArcaneIDType ArcaneID = ArcaneIDType::AdditionalPoker;
  int ArcaneLv = 0;
  int TeamHP = 0;
  int TeamShield = 0;
  std::vector<MonsterHero> Heroes;
  RECORD(MonsterTeamID, ArcaneID, ArcaneLv, TeamHP, TeamShield, Heroes)
};

using GetGuildWarMonsterDefinePackage = PlayerRequest;
struct GetGuildWarMonsterDefineResultPackage {
  std::vector<MonsterTeamListDefine> Defines;
  RECORD(Defines)
};
using GetGuildWarMonsterDefineCommand = Command<"GetGuildWarMonsterDefine", Server::Guild,
                                                GetGuildWarMonsterDefinePackage, GetGuildWarMonsterDefineResultPackage>;

// A row gives one TargetDamage and no upper end, unlike GuildRankAwardDefine, which gives both
// ends of its range.
struct DamageRankDefine {
  int TargetDamage = 0;
  std::string Rank;
  int AwardType = 0;  // a CommonAwardType
  int AwardID = 0;
  int AwardNumber = 0;
  RECORD(TargetDamage, Rank, AwardType, AwardID, AwardNumber)
};

using GetStrongholdDamageRankDefinePackage = PlayerRequest;
struct GetStrongholdDamageRankDefineResultPackage {
  std::vector<DamageRankDefine> Defines;
  RECORD(Defines)
};
using GetStrongholdDamageRankDefineCommand =
    Command<"GetStrongholdDamageRankDefine", Server::Guild, GetStrongholdDamageRankDefinePackage,
            GetStrongholdDamageRankDefineResultPackage>;

// Keyed by area, though the command's name speaks of strongholds: the strongholds of one area
// share a single value.
struct AreaMaxDamageDefine {
  int AreaID = 0;
  int MaxBattleDamage = 0;
  RECORD(AreaID, MaxBattleDamage)
};

using GetStrongholdMaxBattleDamageDefinePackage = PlayerRequest;
struct GetStrongholdMaxBattleDamageDefineResultPackage {
  std::vector<AreaMaxDamageDefine> Defines;
  RECORD(Defines)
};
using GetStrongholdMaxBattleDamageDefineCommand =
    Command<"GetStrongholdMaxBattleDamageDefine", Server::Guild, GetStrongholdMaxBattleDamageDefinePackage,
            GetStrongholdMaxBattleDamageDefineResultPackage>;

// RuleID points to the WarRuleMsgDefine that holds the rule's text, which is fetched by a command
// of its own. Both requests are localized, so after a change of language both have to be fetched
// again.
struct AreaMsgDefine {
  int AreaID = -1;
  std::string Name;
  int RuleID = 0;
  RECORD(AreaID, Name, RuleID)
};

using GetGuildWarAreaMsgDefinePackage = LocalizedRequest;
struct GetGuildWarAreaMsgDefineResultPackage {
  std::vector<AreaMsgDefine> Defines;
  RECORD(Defines)
};
using GetGuildWarAreaMsgDefineCommand = Command<"GetGuildWarAreaMsgDefine", Server::Guild,
                                                GetGuildWarAreaMsgDefinePackage, GetGuildWarAreaMsgDefineResultPackage>;

// Carries no AreaID, unlike StrongholdDefine, so a name is looked up by the stronghold's id alone.
struct StrongholdMsgDefine {
  int ID = -1;
  std::string Name;
  int RuleID = 0;
  RECORD(ID, Name, RuleID)
};

using GetGuildWarStrongholdMsgDefinePackage = LocalizedRequest;
struct GetGuildWarStrongholdMsgDefineResultPackage {
  std::vector<StrongholdMsgDefine> Defines;
  RECORD(Defines)
};
using GetGuildWarStrongholdMsgDefineCommand =
    Command<"GetGuildWarStrongholdMsgDefine", Server::Guild, GetGuildWarStrongholdMsgDefinePackage,
            GetGuildWarStrongholdMsgDefineResultPackage>;

struct WarRuleMsgDefine {
  int ID = -1;
  std::string RuleMsg;
  RECORD(ID, RuleMsg)
};

using GetGuildWarRuleMsgDefinePackage = LocalizedRequest;
struct GetGuildWarRuleMsgDefineResultPackage {
  std::vector<WarRuleMsgDefine> Defines;
  RECORD(Defines)
};
using GetGuildWarRuleMsgDefineCommand = Command<"GetGuildWarRuleMsgDefine", Server::Guild,
                                                GetGuildWarRuleMsgDefinePackage, GetGuildWarRuleMsgDefineResultPackage>;

// One row serves a range of ranks: with StartRank 4 and EndRank 10, a guild ranked 7 falls under
// it.
struct GuildRankAwardDefine {
  int StartRank = 0;
  int EndRank = 0;
  std::string Title;
  std::string Description;
  zandrel::AwardDefine AwardDefine;
  int BattleCount = 0;
  RECORD(StartRank, EndRank, Title, Description, AwardDefine, BattleCount)
};

struct GroupLv {
  int Lv = 0;
  std::vector<GuildRankAwardDefine> Awards;
  RECORD(Lv, Awards)
};

// An award is found in two steps: first the entry of Levels whose Lv is the guild's group level,
// then the row of its Awards whose range holds the guild's rank. For level 2 and rank 5, that is
// the entry with Lv 2 and in it, say, the row from 4 to 10.
struct GroupLvAwardDefine {
  std::vector<GroupLv> Levels;
  RECORD(Levels)
};

using GetGuildWarGroupRankingAwardDefinePackage = LocalizedRequest;
struct GetGuildWarGroupRankingAwardDefineResultPackage {
  // A single record, not a list as in the other define answers; the lists are inside it.
  GroupLvAwardDefine Defines;
  RECORD(Defines)
};
using GetGuildWarGroupRankingAwardDefineCommand =
    Command<"GetGuildWarGroupRankingAwardDefine", Server::Guild, GetGuildWarGroupRankingAwardDefinePackage,
            GetGuildWarGroupRankingAwardDefineResultPackage>;

}  // namespace zandrel
