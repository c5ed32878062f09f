// Finding guilds and reading their descriptions and members. A player's tag is their friend code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"

namespace zandrel {

using GetPlayerGuildInfoPackage = PlayerRequest;
struct GetPlayerGuildInfoResultPackage {
  int Result = 0;  // 0: the player is in a guild
  // Use this and ModifyTime only when Result is 0. Otherwise there is no guild for them to
  // describe.
  std::string GuildTag;
  std::string ModifyTime;
  RECORD(Result, GuildTag, ModifyTime)
};
using GetPlayerGuildInfoCommand =
    Command<"GetPlayerGuildInfo", Server::Guild, GetPlayerGuildInfoPackage, GetPlayerGuildInfoResultPackage>;

// Asks about one guild, so false doesn't mean that the player has no guild at all;
// GetPlayerGuildInfo answers that.
struct IsPlayerInGuildPackage {
  std::string PlayerTag;
  std::string GuildTag;
  RECORD(PlayerTag, GuildTag)
};
struct IsPlayerInGuildResultPackage {
  // A test for 0 as success, which fits the other Results here, would read this one backwards:
  // false is 0 and means no.
  bool Result = false;  // a flag, not a code
  RECORD(Result)
};
using IsPlayerInGuildCommand =
    Command<"IsPlayerInGuild", Server::Guild, IsPlayerInGuildPackage, IsPlayerInGuildResultPackage>;

using GetGuildSettingPackage = PlayerRequest;
struct GetGuildSettingResultPackage {
  int MaxMemberShip = 0;
  // The limit behind CoLeadersFull (-6), with which ModifyMemberRole refuses a promotion.
  int MaxCoLeaderCount = 0;
  int CreateGuildCredits = 0;  // the price of founding a guild
  int MaxMsgCacheCount = 0;    // chat messages kept
  RECORD(MaxMemberShip, MaxCoLeaderCount, CreateGuildCredits, MaxMsgCacheCount)
};
using GetGuildSettingCommand =
    Command<"GetGuildSetting", Server::Guild, GetGuildSettingPackage, GetGuildSettingResultPackage>;

// A guild's public description.
struct GuildIdentity {
  std::string Name;
  int Policy = 0;
  std::string Description;
  int BadgeID = 0;
  // A count, although a struct below has the same name and holds the members themselves.
  int Membership = 0;  // the number of members
  int GuildTrophies = 0;
  bool InvitedOnly = false;
  int RequiredTrophies = 0;
  int RequiredPlayerLv = 0;
  std::string GuildTag;
  // Keep it in 64 bits: a 32-bit copy would turn 4294967297 into 1.
  uint64_t GuildID = 0;
  int Lang = 0;
  RECORD(Name, Policy, Description, BadgeID, Membership, GuildTrophies, InvitedOnly, RequiredTrophies, RequiredPlayerLv,
         GuildTag, GuildID, Lang)
};

// Runs from the highest role, 0, to the lowest, 3, so the smaller number is the higher rank. A
// role put in between shifts the numbers after it.
enum class GuildMemberRole { RoleLeader, RoleCoLeader, RoleElder, RoleMember };
ENUM_NAMES(GuildMemberRole, RoleLeader, RoleCoLeader, RoleElder, RoleMember)

struct GuildMemberInfo {
  std::string Name;
  int AvatarID = 0;
  std::string PlayerTag;
  // Starts as the lowest role, so a member whose role was never set gains no rank by it.
  GuildMemberRole Role = GuildMemberRole::RoleMember;
  int Trophies = 0;
  int WarBattleCount = 0;
  int WarTotalDamage = 0;
  std::string LastLoginTime;
  bool Online = false;
  RECORD(Name, AvatarID, PlayerTag, Role, Trophies, WarBattleCount, WarTotalDamage, LastLoginTime, Online)
};

// The key repeats the PlayerTag inside each GuildMemberInfo, so the two have to stay equal when an
// entry is added or changed.
struct Membership {
  OrderedMap<std::string, GuildMemberInfo> Members;  // by player tag
  RECORD(Members)
};

using GetGuildIdentityPackage = GuildRequest;
struct GetGuildIdentityResultPackage {
  int Result = 0;                         // not 0: the guild doesn't exist
  std::optional<GuildIdentity> Identity;  // Each part only when the answer holds it.
  // The type needs its namespace because the field has the same name, which would otherwise hide
  // the struct inside this one.
  std::optional<zandrel::Membership> Membership;
  RECORD(Result, Identity, Membership)
};
using GetGuildIdentityCommand =
    Command<"GetGuildIdentity", Server::Guild, GetGuildIdentityPackage, GetGuildIdentityResultPackage>;

using GetGuildMembershipPackage = GuildRequest;
struct GetGuildMembershipResultPackage {
  // There is no Result here. Test that the optional holds a value before reading Members; a
  // missing list is not the same as an empty one.
  std::optional<zandrel::Membership> Membership;
  RECORD(Membership)
};
using GetGuildMembershipCommand =
    Command<"GetGuildMembership", Server::Guild, GetGuildMembershipPackage, GetGuildMembershipResultPackage>;

// A short form of GuildIdentity for lists. It has no requirements for joining, so those are read
// with GetGuildIdentity by the tag.
struct GuildSummary {
  std::string Name;
  int BadgeID = 0;
  int Membership = 0;  // the number of members
  int GuildTrophies = 0;
  int Policy = 0;
  std::string GuildTag;
  RECORD(Name, BadgeID, Membership, GuildTrophies, Policy, GuildTag)
};

using GetRecommendedGuildPackage = PlayerRequest;
// Also the answer of SearchGuild, so one list view can show both.
struct GetRecommendedGuildResultPackage {
  std::vector<GuildSummary> Guilds;
  RECORD(Guilds)
};
using GetRecommendedGuildCommand =
    Command<"GetRecommendedGuild", Server::Guild, GetRecommendedGuildPackage, GetRecommendedGuildResultPackage>;

struct SearchGuildPackage {
  std::string PlayerID;
  // The player's level and trophies go along for OnlyClansICanJoin, as a guild sets its minimums
  // in the same two values.
  int PlayerLv = 0;
  int PlayerTrophies = 0;
  std::string KeyWord;
  int Policy = 0;
  int InvitedOnlyRule = 0;
  int RequiredMemberRule = 0;
  bool OnlyClansICanJoin = false;
  int LangRule = 0;
  RECORD(PlayerID, PlayerLv, PlayerTrophies, KeyWord, Policy, InvitedOnlyRule, RequiredMemberRule, OnlyClansICanJoin,
         LangRule)
};
using SearchGuildResultPackage = GetRecommendedGuildResultPackage;
using SearchGuildCommand = Command<"SearchGuild", Server::Guild, SearchGuildPackage, SearchGuildResultPackage>;

struct GuildRankingData {
  std::string GuildTag;
  int BadgeID = 0;
  std::string Name;
  // Sent with each entry, so it needn't be worked out from the place in the list.
  int Rank = 0;
  int Score = 0;
  RECORD(GuildTag, BadgeID, Name, Rank, Score)
};

using GetGuildRankingBoardPackage = PlayerTagRequest;
struct GetGuildRankingBoardResultPackage {
  std::vector<GuildRankingData> Board;
  RECORD(Board)
};
using GetGuildRankingBoardCommand =
    Command<"GetGuildRankingBoard", Server::Guild, GetGuildRankingBoardPackage, GetGuildRankingBoardResultPackage>;

}  // namespace zandrel
