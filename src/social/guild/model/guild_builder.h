// How a guild looks and how the player stands to it: the unlock, the texts of roles, policies, join types, levels and
// languages, and the player's standing towards a guild or one of its members. Other players' names stay as typed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/inject/inject.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

class AccountInfo;
class GameDateTimeRegulator;
class GetArenaRankProtocolModel;
class LocalizationTextDefineModel;
class TimeUnitParser;

enum class OpenGuildIdentity { HaveNoGuild, OtherGuildMember, NormalMember, Elder, CoLeader, Leader };
enum class OpenMemberMenuIdentity { Other, LowerStatus, Self, NormalMember, Elder, CoLeader, Leader };

class GuildParser {
 public:
  static constexpr bool kAutoBind = true;

  OpenGuildIdentity GetOpenGuildIdentity(const GuildIdentity& identity) const;
  OpenMemberMenuIdentity GetOpenMemberMenuIdentity(const std::string& openGuildTag,
                                                   const GuildMemberInfo& member) const;
  static bool GuildIsAvailable(const std::string& guildTag) { return !guildTag.empty(); }
  bool IsMyGuild(const std::string& guildTag) const;
  static std::vector<std::string> GetAllMemberPlayerTags(const std::vector<GuildMemberInfo>& members);

 private:
  Inject<GuildLocalModel> guilds_;
  Inject<AccountInfo> account_;
};

// The roles a viewer may give a member, from the top: the leader all but the member's own, a co-leader elder and
// member to those below, nobody else any.
std::vector<GuildMemberRole> RolesToGive(OpenMemberMenuIdentity viewer, GuildMemberRole memberRole);

// One event of the player's, as "GetGuildEvent" hands them out: "0" approved, "2" kicked out, "10-tag-old-new" a role
// changed. Others, and those too short or not numbers where numbers belong, are skipped with a warning.
struct GuildEventReading {
  enum class Kind { ApproveJoin = 0, KickOut = 2, ChangeRole = 10 };
  Kind Event = Kind::ApproveJoin;
  std::string PlayerTag;
  GuildMemberRole OldRole = GuildMemberRole::RoleMember;
  GuildMemberRole NewRole = GuildMemberRole::RoleMember;
};
std::vector<GuildEventReading> ReadGuildEvents(const std::vector<std::string>& events);

class GuildBuilder {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kGuildUnLockLevel = 3;

  bool GuildIsUnLock() const;
  static std::string GuildUnLockLevel() { return std::to_string(kGuildUnLockLevel); }
  std::string GetMemberRoleText(GuildMemberRole role) const;
  // The role as a sentence names what a member is now: "is now an Elder" in English, the role's name elsewhere.
  std::string GetMemberRoleInSentenceText(GuildMemberRole role) const;
  std::string GetPolicyText(int policy) const;
  std::string GetJoinTypeText(bool needApproval) const;
  std::string GetSearchJoinTypeText(int invitedOnlyRule) const;
  std::string GetRequiredMemberText(int requiredMember) const;
  std::string GetRequiredPlayerLvText(int requiredPlayerLv) const;
  std::string GetPreferredLanguage(int language) const;
  // Online, or how long ago.
  std::string GetLastLoginTimeText(const std::string& lastLoginTime, bool isOnline) const;
  // "n/max", where max is 0 until the server's limits are known.
  std::string GetMemberCountText(int membership) const;
  static std::vector<int> GetRequiredPlayerLvOption() { return {1, 3, 5, 7, 9, 10, 11}; }
  static std::vector<int> GetPolicySettingOption() { return {1, 2, 3, 4, 5}; }

 private:
  // A role's text of the given form, a suffix of its key.
  std::string RoleText_(GuildMemberRole role, std::string_view form) const;

  Inject<GuildLocalModel> guilds_;
  Inject<GetArenaRankProtocolModel> arena_;
  Inject<LocalizationTextDefineModel> texts_;
  Inject<GameDateTimeRegulator> clock_;
  Inject<TimeUnitParser> timeTexts_;
};

}  // namespace zandrel
