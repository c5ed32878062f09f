/*
 * Works out how the player stands to a guild or to one of its members, and turns roles, rules and
 * times into localized texts. GuildParser compares the opened guild and member with the player's
 * own record in guilds_; the member standing it returns is what RolesToGive takes. GuildBuilder
 * picks a text key for a value and looks it up in texts_, with a log line and a fallback key for
 * numbers it doesn't know. ReadGuildEvents stands apart and parses event strings without shared
 * state.
 */
#include "social/guild/model/guild_builder.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/game_clock.h"
#include "app/model/time_unit_parser.h"
#include "engine/base/log.h"
#include "framework/localization/localization.h"
#include "framework/records/enum_names.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"

namespace zandrel {
namespace {

// Maps a role to one of four values, for both kinds of standing and for text keys. A number
// outside the enum falls to member, so an unknown role counts as the lowest.
template <class Identity>
Identity ByRole(GuildMemberRole role, Identity leader, Identity coLeader, Identity elder, Identity member) {
  switch (role) {
    case GuildMemberRole::RoleLeader:
      return leader;
    case GuildMemberRole::RoleCoLeader:
      return coLeader;
    case GuildMemberRole::RoleElder:
      return elder;
    default:
      return member;
  }
}

}  // namespace

OpenGuildIdentity GuildParser::GetOpenGuildIdentity(const GuildIdentity& identity) const {
  using enum OpenGuildIdentity;
  if (!guilds_->CheckSelfHaveGuild()) return HaveNoGuild;
  // An empty own tag counts as no match, since two empty tags would otherwise compare equal.
  if (guilds_->SelfGuildTag().empty() || guilds_->SelfGuildTag() != identity.GuildTag) return OtherGuildMember;
  return ByRole(guilds_->GetSelfMemberInfo().Role, Leader, CoLeader, Elder, NormalMember);
}

OpenMemberMenuIdentity GuildParser::GetOpenMemberMenuIdentity(const std::string& openGuildTag,
                                                              const GuildMemberInfo& member) const {
  using enum OpenMemberMenuIdentity;
  if (!IsMyGuild(openGuildTag)) return Other;
  // Must come before the rank check: the player's own role equals itself and would read as
  // LowerStatus.
  if (member.PlayerTag == account_->FriendInviteCode) return Self;
  const GuildMemberRole own = guilds_->GetSelfMemberInfo().Role;
  // A smaller role number ranks higher, and equals count as out of reach: a co-leader looking at
  // another co-leader gets LowerStatus.
  if (own >= member.Role) return LowerStatus;
  return ByRole(own, Leader, CoLeader, Elder, NormalMember);
}

bool GuildParser::IsMyGuild(const std::string& guildTag) const {
  return guilds_->CheckSelfHaveGuild() && !guilds_->SelfGuildTag().empty() && guilds_->SelfGuildTag() == guildTag;
}

std::vector<std::string> GuildParser::GetAllMemberPlayerTags(const std::vector<GuildMemberInfo>& members) {
  std::vector<std::string> tags;
  for (const GuildMemberInfo& member : members) tags.push_back(member.PlayerTag);
  return tags;
}

std::vector<GuildMemberRole> RolesToGive(OpenMemberMenuIdentity viewer, GuildMemberRole memberRole) {
  using enum GuildMemberRole;
  std::vector<GuildMemberRole> roles;
  if (viewer == OpenMemberMenuIdentity::Leader) roles = {RoleLeader, RoleCoLeader, RoleElder, RoleMember};
  if (viewer == OpenMemberMenuIdentity::CoLeader) roles = {RoleElder, RoleMember};
  // Drops the role the member already has: a co-leader looking at an elder is left with RoleMember
  // alone. For other viewers the list is still empty here.
  std::erase(roles, memberRole);
  return roles;
}

std::vector<GuildEventReading> ReadGuildEvents(const std::vector<std::string>& events) {
  using enum GuildEventReading::Kind;
  std::vector<GuildEventReading> readings;
  for (const std::string& event : events) {
    const std::vector<std::string> parts = Split(event, '-');
    // A first part that isn't a number gives an empty optional, which equals no kind, so it can't
    // be mistaken for ApproveJoin with its value 0.
    const std::optional<int> kind = TryParseInt(parts.front());
    if (kind == static_cast<int>(ApproveJoin) || kind == static_cast<int>(KickOut)) {
      readings.push_back({static_cast<GuildEventReading::Kind>(*kind)});
      continue;
    }
    if (kind == static_cast<int>(ChangeRole)) {
      // The size is checked before parts[2] and parts[3] are read. "10-ABC-3-2" gives the tag ABC,
      // old role 3 and new role 2; parts after the fourth are ignored.
      const std::optional<int> oldRole = parts.size() >= 4 ? TryParseInt(parts[2]) : std::nullopt;
      const std::optional<int> newRole = parts.size() >= 4 ? TryParseInt(parts[3]) : std::nullopt;
      if (oldRole && newRole) {
        readings.push_back(
            {ChangeRole, parts[1], static_cast<GuildMemberRole>(*oldRole), static_cast<GuildMemberRole>(*newRole)});
        continue;
      }
    }
    // Logs a kind that isn't a number and a role change that failed above. Numbers of other kinds
    // are dropped without a log line.
    if (!kind || kind == static_cast<int>(ChangeRole)) LogWarn("A guild event that can't be read: " + event);
  }
  return readings;
}

// The limit is inclusive: rank 3 unlocks, rank 2 doesn't. GuildUnLockLevel words the same
// constant, so text and check agree.
bool GuildBuilder::GuildIsUnLock() const { return arena_->GetRank() >= kGuildUnLockLevel; }

std::string GuildBuilder::GetMemberRoleText(GuildMemberRole role) const { return RoleText_(role, ""); }

std::string GuildBuilder::GetMemberRoleInSentenceText(GuildMemberRole role) const {
  return RoleText_(role, "InSentence");
}

std::string GuildBuilder::RoleText_(GuildMemberRole role, std::string_view form) const {
  if (!IsDefined(role)) LogWarn(" Have No Member Title Text, Title : " + std::to_string(static_cast<int>(role)));
  // RoleElder with the form "InSentence" looks up "GuildPositionElderInSentence", so each role
  // needs a text under both forms of its key. An undefined role gets the member's text.
  const std::string_view key = ByRole<std::string_view>(role, "GuildPositionLeader", "GuildPositionCoLeader",
                                                        "GuildPositionElder", "GuildPositionMembers");
  return texts_->GetTextByKey(std::string(key).append(form));
}

std::string GuildBuilder::GetPolicyText(int policy) const {
  // Policy 3 looks up "GuildPolicyOptions3". 0 stands for no limit and isn't logged; other numbers
  // are logged and shown as no limit too.
  if (policy >= 1 && policy <= 5) return texts_->GetTextByKey(Format("GuildPolicyOptions{0}", policy));
  if (policy != 0) LogWarn("Can not find compare Police Text");
  return texts_->GetTextByKey("GuildOptionsNotLimit");
}

std::string GuildBuilder::GetJoinTypeText(bool needApproval) const {
  return texts_->GetTextByKey(needApproval ? "GuildReview" : "GuildOpen");
}

std::string GuildBuilder::GetSearchJoinTypeText(int invitedOnlyRule) const {
  // 1 is open and 2 needs approval; 0 is a search without this limit.
  if (invitedOnlyRule == 1 || invitedOnlyRule == 2) return GetJoinTypeText(invitedOnlyRule == 2);
  if (invitedOnlyRule != 0) LogWarn("Can not find compare SearchJoinType Text");
  return texts_->GetTextByKey("GuildOptionsNotLimit");
}

std::string GuildBuilder::GetRequiredMemberText(int requiredMember) const {
  if (requiredMember == 1 || requiredMember == 2)
    return texts_->GetTextByKey(Format("GuildNumberPeople{0}", requiredMember));
  if (requiredMember != 0) LogWarn("Can not find compare RequiredMember Text");
  return texts_->GetTextByKey("GuildOptionsNotLimit");
}

std::string GuildBuilder::GetRequiredPlayerLvText(int requiredPlayerLv) const {
  const std::vector<int> levels = GetRequiredPlayerLvOption();
  const auto found = std::ranges::find(levels, requiredPlayerLv);
  if (found == levels.end()) {
    LogWarn("Can not find compare RequiredPlayerLvText Text");
    return texts_->GetTextByKey("GuildCreatePlayerLevels0");
  }
  // The key carries the position in the option list, not the level: level 5 stands at index 2 and
  // looks up "GuildCreatePlayerLevels2". Inserting a level shifts the keys of those after it.
  return texts_->GetTextByKey(Format("GuildCreatePlayerLevels{0}", found - levels.begin()));
}

std::string GuildBuilder::GetPreferredLanguage(int language) const {
  // The language number is the index here, so the order must not change: 0 is no limit, 2 English,
  // 8 Thai.
  static constexpr const char* kKeys[] = {
      "GuildLanguageNotLimit",      "SettingsTraditionalChinese", "SettingsLanguageEnglish",
      "SettingsSimpleChinese",      "SettingsLanguageVietnamese", "SettingsLanguageMalayan",
      "SettingsLanguageIndonesian", "SettingsLanguageJapanese",   "SettingsLanguageThai"};
  if (language < 0 || language >= static_cast<int>(std::size(kKeys))) {
    LogError(Format("Can not find Language : {0}", language));
    return texts_->GetTextByKey("SettingsLanguageEnglish");
  }
  return texts_->GetTextByKey(kKeys[language]);
}

std::string GuildBuilder::GetLastLoginTimeText(const std::string& lastLoginTime, bool isOnline) const {
  // For an online member lastLoginTime isn't read at all.
  if (isOnline) return texts_->GetTextByKey("GuildMemberOnline");
  return timeTexts_->ParseDefaultTime(clock_->GetPassSecondWithServerTime(lastLoginTime)) +
         texts_->GetTextByKey("GuildMembersLastSeenTime");
}

std::string GuildBuilder::GetMemberCountText(int membership) const {
  // The maximum is read at each call, so a text built while it was still 0 has to be built again
  // to show the real one.
  return Format("{0}/{1}", membership, guilds_->GetGuildDefine().MaxMemberShip);
}

}  // namespace zandrel
