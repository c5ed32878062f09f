// Founding, joining, running and leaving a guild.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/records/record.h"
#include "net/command.h"
#include "net/protocols/common/shapes.h"
#include "net/protocols/guild/lookup.h"

namespace zandrel {

// Describes the guild server calls that found a guild, handle applications to it, change its
// members, description and bulletin, and leave it. Most of them answer with this pair of a code
// and a reason, and the enum next to a call gives its codes. An application is made with
// ApplyForJoinGuild, listed by GetAllJoinApplications, and then accepted or rejected by the
// applicant's tag. The codes belong to their call alone: HasGuild is -1 when founding, -2 when
// applying and -3 when accepting, so a Result must be read with the right enum.
struct GuildActionAnswer {
  int Result = 0;
  std::string Reason;  // the server's explanation of a refusal; never shown
  RECORD(Result, Reason)
};

// The fields from Policy to Lang can be changed later with ModifyGuildIdentity, but GuildName
// can't. Founding costs the CreateGuildCredits of GetGuildSetting, and NoCredits (-6) is the
// refusal for want of them.
struct CreateGuildPackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildName;
  int Policy = 0;
  std::string Description;
  int BadgeID = 0;
  bool InvitedOnly = false;
  int RequiredTrophies = 0;
  int RequiredPlayerLv = 0;
  int Lang = 0;
  RECORD(PlayerID, PlayerTag, GuildName, Policy, Description, BadgeID, InvitedOnly, RequiredTrophies, RequiredPlayerLv,
         Lang)
};
// Each call's codes, here and below; the client's texts for them are tables in the order of the codes.
enum class CreateGuildResult { HasGuild = -1, NameTaken = -3, Failed = -4, NoCredits = -6, BadName = -7 };
using CreateGuildResultPackage = GuildActionAnswer;
using CreateGuildCommand = Command<"CreateGuild", Server::Guild, CreateGuildPackage, CreateGuildResultPackage>;

struct ApplyForJoinGuildPackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  RECORD(PlayerID, PlayerTag, GuildTag)
};
// The codes have gaps at -5 and from -7 to -9, so a text's place doesn't follow from negating the
// code: Full is the fifth entry but has code -6, and Level is the sixth with -10.
enum class ApplyForJoinGuildResult { NoGuild = -1, HasGuild = -2, Failed = -3, Trophies = -4, Full = -6, Level = -10 };
struct ApplyForJoinGuildResultPackage {
  // Kept apart from Result, and no code stands for it, so a caller has to read both.
  bool GuildIsInviteOnly = false;
  int Result = 0;
  std::string Reason;
  RECORD(GuildIsInviteOnly, Result, Reason)
};
using ApplyForJoinGuildCommand =
    Command<"ApplyForJoinGuild", Server::Guild, ApplyForJoinGuildPackage, ApplyForJoinGuildResultPackage>;

struct LeaveGuildPackage {
  std::string PlayerID;
  std::string PlayerTag;
  uint64_t GuildID = 0;
  std::string GuildTag;
  RECORD(PlayerID, PlayerTag, GuildID, GuildTag)
};
// LeaderOfMany refuses a leader whose guild still has other members. ModifyMemberRole is the call
// that changes who holds which role.
enum class LeaveGuildResult { NoGuild = -1, NotIn = -2, LeaderOfMany = -3, Failed = -4 };
using LeaveGuildResultPackage = GuildActionAnswer;
using LeaveGuildCommand = Command<"LeaveGuild", Server::Guild, LeaveGuildPackage, LeaveGuildResultPackage>;

struct JoinApplication {
  // Goes back to the server as TargetPlayerTag when the application is accepted or rejected.
  std::string PlayerTag;
  std::string Name;
  int AvatarID = 0;
  int Trophies = 0;
  std::string LoginTime;
  RECORD(PlayerTag, Name, AvatarID, Trophies, LoginTime)
};

using GetAllJoinApplicationsPackage = GuildRequest;
struct GetAllJoinApplicationsResultPackage {
  std::vector<JoinApplication> JoinApplications;
  RECORD(JoinApplications)
};
using GetAllJoinApplicationsCommand = Command<"GetAllJoinApplications", Server::Guild, GetAllJoinApplicationsPackage,
                                              GetAllJoinApplicationsResultPackage>;

// Rejecting sends the same fields, so the command alone decides what happens to the applicant. The
// tag is the applicant's; the sender is known by PlayerID.
struct AcceptJoinGuildApplicationPackage {
  std::string PlayerID;
  std::string GuildTag;
  std::string TargetPlayerTag;
  RECORD(PlayerID, GuildTag, TargetPlayerTag)
};
// HasGuild (-3) is about the applicant, who may have joined a guild while the application was
// waiting.
enum class AcceptJoinGuildApplicationResult { NoGuild = -1, NoApplication = -2, HasGuild = -3, Failed = -4 };
using AcceptJoinGuildApplicationResultPackage = GuildActionAnswer;
using AcceptJoinGuildApplicationCommand =
    Command<"AcceptJoinGuildApplication", Server::Guild, AcceptJoinGuildApplicationPackage,
            AcceptJoinGuildApplicationResultPackage>;

using RejectJoinGuildApplicationPackage = AcceptJoinGuildApplicationPackage;
// Both codes mean the same as in AcceptJoinGuildApplicationResult, but that enum's other two have
// no counterpart here.
enum class RejectJoinGuildApplicationResult { NoGuild = -1, NoApplication = -2 };
using RejectJoinGuildApplicationResultPackage = GuildActionAnswer;
using RejectJoinGuildApplicationCommand =
    Command<"RejectJoinGuildApplication", Server::Guild, RejectJoinGuildApplicationPackage,
            RejectJoinGuildApplicationResultPackage>;

struct RejectAllJoinGuildApplicationPackage {
  std::string PlayerID;
  std::string GuildTag;
  // The sender's own tag and not an applicant's: the call names no applicant because it rejects
  // them all.
  std::string PlayerTag;
  RECORD(PlayerID, GuildTag, PlayerTag)
};
enum class RejectAllJoinGuildApplicationResult { NoGuild = -1, NotIn = -2, NoRight = -3 };
using RejectAllJoinGuildApplicationResultPackage = GuildActionAnswer;
using RejectAllJoinGuildApplicationCommand =
    Command<"RejectAllJoinGuildApplication", Server::Guild, RejectAllJoinGuildApplicationPackage,
            RejectAllJoinGuildApplicationResultPackage>;

// The server takes the sender from `PlayerID`: a tag alone is public.
struct KickGuildMemberPackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  // The member to be removed, while PlayerTag above is the sender. Both are strings, so the
  // compiler won't notice if they are exchanged.
  std::string TargetPlayerTag;
  RECORD(PlayerID, PlayerTag, GuildTag, TargetPlayerTag)
};
// NoRight and TargetNotIn are -3 and -4 here but -4 and -3 in ModifyMemberRoleResult, so sharing
// one table between the two calls would swap their texts. There is no -5.
enum class KickGuildMemberResult { NoGuild = -1, NotIn = -2, NoRight = -3, TargetNotIn = -4, Failed = -6 };
using KickGuildMemberResultPackage = GuildActionAnswer;
using KickGuildMemberCommand =
    Command<"KickGuildMember", Server::Guild, KickGuildMemberPackage, KickGuildMemberResultPackage>;

struct ModifyMemberRolePackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  std::string TargetPlayerTag;
  // Set it every time: left alone, it asks for the lowest role and so would demote an elder or a
  // co-leader.
  GuildMemberRole TargetRole = GuildMemberRole::RoleMember;
  RECORD(PlayerID, PlayerTag, GuildTag, TargetPlayerTag, TargetRole)
};
enum class ModifyMemberRoleResult {
  NoGuild = -1,
  NotIn = -2,
  TargetNotIn = -3,
  NoRight = -4,
  Failed = -5,
  // Concerns promotions to co-leader, whose number is limited by MaxCoLeaderCount of
  // GetGuildSetting.
  CoLeadersFull = -6
};
using ModifyMemberRoleResultPackage = GuildActionAnswer;
using ModifyMemberRoleCommand =
    Command<"ModifyMemberRole", Server::Guild, ModifyMemberRolePackage, ModifyMemberRoleResultPackage>;

// Changes everything but the name, which a guild keeps for life.
struct ModifyGuildIdentityPackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  // This field and those below are always sent, with no mark for one that is unchanged. Fill them
  // from the current GuildIdentity first, or a change of the badge alone would also send an empty
  // Description and InvitedOnly as false.
  int Policy = 0;
  std::string Description;
  int BadgeID = 0;
  bool InvitedOnly = false;
  int RequiredTrophies = 0;
  int RequiredPlayerLv = 0;
  int Lang = 0;
  RECORD(PlayerID, PlayerTag, GuildTag, Policy, Description, BadgeID, InvitedOnly, RequiredTrophies, RequiredPlayerLv,
         Lang)
};
// The same three codes as RejectAllJoinGuildApplicationResult; NotIn and NoRight are both about
// the sender.
enum class ModifyGuildIdentityResult { NoGuild = -1, NotIn = -2, NoRight = -3 };
using ModifyGuildIdentityResultPackage = GuildActionAnswer;
using ModifyGuildIdentityCommand =
    Command<"ModifyGuildIdentity", Server::Guild, ModifyGuildIdentityPackage, ModifyGuildIdentityResultPackage>;

using GetGuildBulletinPackage = GuildRequest;
struct GetGuildBulletinResultPackage {
  // Comes without a Result, so the text is all there is to go by.
  std::string Bulletin;
  RECORD(Bulletin)
};
using GetGuildBulletinCommand =
    Command<"GetGuildBulletin", Server::Guild, GetGuildBulletinPackage, GetGuildBulletinResultPackage>;

// Sends the whole text, which takes the place of the old one. The call has no enum of its own
// codes, so a caller can only tell 0 from the rest.
struct SetGuildBulletinPackage {
  std::string PlayerID;
  std::string PlayerTag;
  std::string GuildTag;
  std::string Bulletin;
  RECORD(PlayerID, PlayerTag, GuildTag, Bulletin)
};
using SetGuildBulletinResultPackage = GuildActionAnswer;
using SetGuildBulletinCommand =
    Command<"SetGuildBulletin", Server::Guild, SetGuildBulletinPackage, SetGuildBulletinResultPackage>;

}  // namespace zandrel
