// The guild server: guilds, their members and roles, applications, each player's events, who is online, the chat
// and the bulletin; and the app server's guild login awards. The sender of every call is the account of its
// `PlayerID`, and a tag in the request that names another player is refused; ranks come from the server's records.
// Other members are accounts that `server friend make NAME` creates and `server guild ...` steers.
#include <algorithm>

#include "app/model/server_dates.h"
#include "devserver/app/accounts.h"
#include "devserver/app/wallet.h"
#include "devserver/core/routes.h"
#include "devserver/heroes/heroes.h"
#include "devserver/modes/arena.h"
#include "devserver/rewards/awards.h"
#include "devserver/social/friends.h"
#include "devserver/social/guilds.h"
#include "devserver/social/war_records.h"
#include "engine/base/checked.h"
#include "engine/text/unicode.h"
#include "framework/text/format.h"
#include "framework/text/strings.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"

namespace zandrel::devserver {
namespace {

constexpr int kMaxMembers = 50;
constexpr int kMaxCoLeaders = 3;
constexpr int kCreateGuildCredits = 1000;
constexpr int kKeptMessages = 200;
constexpr int kRecommended = 10;
constexpr double kOnlineSeconds = 60;  // The client says it is there every 20 s.
constexpr int kNameMin = 4, kNameMax = 16, kDescriptionMax = 128;
// In characters, as the client's fields take them.
constexpr int kChatMax = 100, kBulletinMax = 500;
constexpr int kDailyAwardCredits = 100, kSeventhDayDiamonds = 20, kWeeklyAwardCredits = 500, kConsecutiveDays = 7;

using enum GuildMemberRole;

struct Member {
  std::string AccountId;
  GuildMemberRole Role = RoleMember;
  RECORD(AccountId, Role)
};

struct Guild {
  GuildIdentity Identity;
  std::vector<Member> Members;          // Oldest first.
  std::vector<std::string> Applicants;  // Account ids, oldest first.
  std::vector<GuildMessage> Messages;   // Oldest first; times strictly increase.
  std::string Bulletin;
  RECORD(Identity, Members, Applicants, Messages, Bulletin)
};

struct GuildRealm {
  std::vector<Guild> Guilds;
  std::uint64_t LastId = 0;
  RECORD(Guilds, LastId)
};

struct GuildStanding {
  std::string GuildTag;
  std::string ModifyTime;           // Of the last change of membership.
  std::vector<std::string> Events;  // Handed out once.
  DateTime LastSeen;
  // Login awards.
  std::string LastDailyClaim;  // The day, yyyy-MM-dd.
  std::string LastGuildLoginDay;
  int ConsecutiveDays = 0;
  bool ClaimedSeventhDay = false;
  RECORD(GuildTag, ModifyTime, Events, LastSeen, LastDailyClaim, LastGuildLoginDay, ConsecutiveDays, ClaimedSeventhDay)
};

GuildRealm& GuildsOf(Realm& realm) { return realm.State<GuildRealm>(); }
GuildStanding& StandingOf(Account& account) { return account.State<GuildStanding>(); }
std::string Day(DateTime time) { return TimeText(time).substr(0, 10); }
// As the client counts: 1 for each ASCII character, 2 for any other.
int Width(std::string_view text) {
  int width = 0;
  for (const char32_t character : ToUtf32(text)) width += character <= 0x7f ? 1 : 2;
  return width;
}

Guild* FindGuild(Realm& realm, std::string_view tag) {
  auto& guilds = GuildsOf(realm).Guilds;
  auto found = std::ranges::find_if(guilds, [&](const Guild& guild) { return guild.Identity.GuildTag == tag; });
  return found == guilds.end() ? nullptr : &*found;
}

Guild* GuildOf(Account& account) { return FindGuild(account.GetRealm(), StandingOf(account).GuildTag); }

Member* MemberOf(Guild& guild, const std::string& accountId) {
  auto found = std::ranges::find(guild.Members, accountId, &Member::AccountId);
  return found == guild.Members.end() ? nullptr : &*found;
}

// The sender is the account of `PlayerID`; a tag naming anyone else is refused.
void CheckSender(Account& account, std::string_view tag, int refusal) {
  if (!tag.empty() && tag != account.Tag()) throw Refusal(refusal);
}

bool IsOnline(Account& account) {
  return (account.Now() - StandingOf(account).LastSeen).TotalSeconds() < kOnlineSeconds;
}

GuildMemberInfo InfoOf(Realm& realm, const Member& member) {
  Account* account = realm.FindAccount(member.AccountId);
  if (!account) return {};
  const GuildStanding& standing = StandingOf(*account);
  const DateTime seen = standing.LastSeen == DateTime() ? account->State<Profile>().CreatedAt : standing.LastSeen;
  const WarRecord war = WarRecordOf(*account);
  return {.Name = account->State<Profile>().Name,
          .AvatarID = LobbyAvatarId(*account),
          .PlayerTag = account->Tag(),
          .Role = member.Role,
          .Trophies = account->State<ArenaStanding>().Trophies,
          .WarBattleCount = war.Battles,
          .WarTotalDamage = war.Damage,
          .LastLoginTime = TimeText(seen),
          .Online = IsOnline(*account)};
}

int GuildTrophies(Realm& realm, const Guild& guild) {
  int total = 0;
  for (const Member& member : guild.Members) total += InfoOf(realm, member).Trophies;
  return total;
}

GuildIdentity IdentityOf(Realm& realm, const Guild& guild) {
  GuildIdentity identity = guild.Identity;
  identity.Membership = Count(guild.Members);
  identity.GuildTrophies = GuildTrophies(realm, guild);
  return identity;
}

GuildSummary SummaryOf(Realm& realm, const Guild& guild) {
  const GuildIdentity identity = IdentityOf(realm, guild);
  return {identity.Name,          identity.BadgeID, identity.Membership,
          identity.GuildTrophies, identity.Policy,  identity.GuildTag};
}

Membership MembershipOf(Realm& realm, const Guild& guild) {
  Membership membership;
  for (const Member& member : guild.Members) {
    GuildMemberInfo info = InfoOf(realm, member);
    membership.Members[info.PlayerTag] = info;
  }
  return membership;
}

// One guild's message times strictly increase, even within one tick of the clock, and come after `after`.
void Post(Realm& realm, Guild& guild, const std::string& tag, GuildMessageType type, std::string content,
          DateTime after = DateTime()) {
  DateTime time = realm.Now();
  if (!guild.Messages.empty()) after = std::max(after, ParseTimeText(guild.Messages.back().InsertTime));
  if (time <= after) time = after.AddSeconds(0.001);
  guild.Messages.push_back({tag, static_cast<int>(type), std::move(content), TimeText(time)});
  if (Count(guild.Messages) > kKeptMessages) guild.Messages.erase(guild.Messages.begin());
}

void Notify(Realm& realm, Guild& guild, std::string content, DateTime after = DateTime()) {
  Post(realm, guild, "", GuildMessageType::Notification, std::move(content), after);
}

void SetStanding(Account& account, const std::string& guildTag) {
  GuildStanding& standing = StandingOf(account);
  standing.GuildTag = guildTag;
  standing.ModifyTime = TimeText(account.Now());
}

void Join(Account& account, Guild& guild) {
  Realm& realm = account.GetRealm();
  for (Guild& other : GuildsOf(realm).Guilds) std::erase(other.Applicants, account.Id());
  guild.Members.push_back({account.Id(), RoleMember});
  SetStanding(account, guild.Identity.GuildTag);
  // After the time that the joiner reads the chat from, so that he is told of his own joining too.
  Notify(realm, guild, Format("0-{0}", account.Tag()), ParseTimeText(StandingOf(account).ModifyTime));
}

void RemoveGuild(Realm& realm, const std::string& tag) {
  std::erase_if(GuildsOf(realm).Guilds, [&](const Guild& guild) { return guild.Identity.GuildTag == tag; });
}

// Leaves, or is kicked out by `kicker`. A guild that nobody is left in is gone.
void Detach(Account& account, Guild& guild, Account* kicker) {
  Realm& realm = account.GetRealm();
  std::erase_if(guild.Members, [&](const Member& member) { return member.AccountId == account.Id(); });
  SetStanding(account, "");
  if (kicker) {
    StandingOf(account).Events.push_back("2");
    Notify(realm, guild, Format("2-{0}-{1}", account.Tag(), kicker->Tag()));
  } else {
    Notify(realm, guild, Format("1-{0}", account.Tag()));
  }
  if (guild.Members.empty()) RemoveGuild(realm, guild.Identity.GuildTag);
}

std::string NewTag(Realm& realm) {
  static constexpr std::string_view kLetters = "PYLQGRJCUV0289";
  for (;;) {
    std::string tag = "#";
    for (int index = 0; index < 8; ++index) tag.push_back(kLetters[realm.Random(0, Count(kLetters) - 1)]);
    if (!FindGuild(realm, tag)) return tag;
  }
}

bool RanksAtLeast(GuildMemberRole role, GuildMemberRole needed) { return role <= needed; }

// --- Calls ---

GetPlayerGuildInfoResultPackage GetPlayerGuildInfo(Account& account) {
  Guild* guild = GuildOf(account);
  if (!guild) return {.Result = CallResult::kRefused};
  return {0, guild->Identity.GuildTag, StandingOf(account).ModifyTime};
}

IsPlayerInGuildResultPackage IsPlayerInGuild(Account& account, const IsPlayerInGuildPackage& request) {
  Guild* guild = FindGuild(account.GetRealm(), request.GuildTag);
  return {guild && MemberOf(*guild, account.Id())};
}

GetGuildIdentityResultPackage GetGuildIdentity(Account& account, const GetGuildIdentityPackage& request) {
  Realm& realm = account.GetRealm();
  Guild* guild = FindGuild(realm, request.GuildTag);
  if (!guild) return {.Result = CallResult::kRefused};
  return {0, IdentityOf(realm, *guild), MembershipOf(realm, *guild)};
}

GetGuildMembershipResultPackage GetGuildMembership(Account& account, const GetGuildMembershipPackage& request) {
  Realm& realm = account.GetRealm();
  Guild* guild = FindGuild(realm, request.GuildTag);
  if (!guild) return {};
  return {MembershipOf(realm, *guild)};
}

bool CanJoin(Account& account, const Guild& guild) {
  return Count(guild.Members) < kMaxMembers &&
         account.State<ArenaStanding>().Trophies >= guild.Identity.RequiredTrophies &&
         account.State<Profile>().Lv >= guild.Identity.RequiredPlayerLv;
}

GetRecommendedGuildResultPackage GetRecommendedGuild(Account& account) {
  Realm& realm = account.GetRealm();
  GetRecommendedGuildResultPackage answer;
  for (const Guild& guild : GuildsOf(realm).Guilds) {
    if (Count(answer.Guilds) >= kRecommended) break;
    if (CanJoin(account, guild)) answer.Guilds.push_back(SummaryOf(realm, guild));
  }
  return answer;
}

// The keyword is plain text, found in the name or the tag, in any case of ASCII letters.
bool Matches(const Guild& guild, const std::string& keyWord) {
  if (keyWord.empty()) return true;
  const auto lower = [](std::string text) {
    std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
  };
  const std::string key = lower(keyWord);
  return lower(guild.Identity.Name).find(key) != std::string::npos ||
         lower(guild.Identity.GuildTag).find(key) != std::string::npos;
}

SearchGuildResultPackage SearchGuild(Account& account, const SearchGuildPackage& request) {
  Realm& realm = account.GetRealm();
  SearchGuildResultPackage answer;
  for (const Guild& guild : GuildsOf(realm).Guilds) {
    const GuildIdentity& identity = guild.Identity;
    if (!Matches(guild, request.KeyWord)) continue;
    if (request.Policy != 0 && identity.Policy != request.Policy) continue;
    if (request.InvitedOnlyRule == 1 && identity.InvitedOnly) continue;
    if (request.InvitedOnlyRule == 2 && !identity.InvitedOnly) continue;
    const int members = Count(guild.Members);
    if (request.RequiredMemberRule == 1 && members > 25) continue;
    if (request.RequiredMemberRule == 2 && members <= 25) continue;
    if (request.LangRule != 0 && identity.Lang != 0 && identity.Lang != request.LangRule) continue;
    if (request.OnlyClansICanJoin && !CanJoin(account, guild)) continue;
    answer.Guilds.push_back(SummaryOf(realm, guild));
  }
  return answer;
}

CreateGuildResultPackage CreateGuild(Account& account, const CreateGuildPackage& request) {
  CheckSender(account, request.PlayerTag, static_cast<int>(CreateGuildResult::Failed));
  Realm& realm = account.GetRealm();
  if (GuildOf(account)) throw Refusal(CreateGuildResult::HasGuild);
  const int width = Width(request.GuildName);
  if (width < kNameMin || width > kNameMax) throw Refusal(CreateGuildResult::BadName);
  if (Width(request.Description) > kDescriptionMax || request.Policy < 1 || request.Policy > 5) {
    throw Refusal(CreateGuildResult::Failed);
  }
  for (const Guild& guild : GuildsOf(realm).Guilds) {
    if (guild.Identity.Name == request.GuildName) throw Refusal(CreateGuildResult::NameTaken);
  }
  account.State<Wallet>().Spend(CurrencyType::Credit, kCreateGuildCredits,
                                static_cast<int>(CreateGuildResult::NoCredits));
  Guild guild;
  guild.Identity = {.Name = request.GuildName,
                    .Policy = request.Policy,
                    .Description = request.Description,
                    .BadgeID = request.BadgeID,
                    .InvitedOnly = request.InvitedOnly,
                    .RequiredTrophies = std::max(0, request.RequiredTrophies),
                    .RequiredPlayerLv = std::max(1, request.RequiredPlayerLv),
                    .GuildTag = NewTag(realm),
                    .GuildID = ++GuildsOf(realm).LastId,
                    .Lang = request.Lang};
  guild.Members.push_back({account.Id(), RoleLeader});
  for (Guild& other : GuildsOf(realm).Guilds) std::erase(other.Applicants, account.Id());
  SetStanding(account, guild.Identity.GuildTag);
  // A founder has joined nobody's guild: the chat tells of those who come after.
  GuildsOf(realm).Guilds.push_back(std::move(guild));
  return {};
}

ApplyForJoinGuildResultPackage ApplyForJoinGuild(Account& account, const ApplyForJoinGuildPackage& request) {
  CheckSender(account, request.PlayerTag, static_cast<int>(ApplyForJoinGuildResult::Failed));
  Guild* guild = FindGuild(account.GetRealm(), request.GuildTag);
  if (!guild) throw Refusal(ApplyForJoinGuildResult::NoGuild);
  if (GuildOf(account)) throw Refusal(ApplyForJoinGuildResult::HasGuild);
  if (Count(guild->Members) >= kMaxMembers) throw Refusal(ApplyForJoinGuildResult::Full);
  if (account.State<ArenaStanding>().Trophies < guild->Identity.RequiredTrophies)
    throw Refusal(ApplyForJoinGuildResult::Trophies);
  if (account.State<Profile>().Lv < guild->Identity.RequiredPlayerLv) throw Refusal(ApplyForJoinGuildResult::Level);
  if (!guild->Identity.InvitedOnly) {
    Join(account, *guild);
  } else if (!Contains(guild->Applicants, account.Id())) {
    guild->Applicants.push_back(account.Id());
  }
  return {.GuildIsInviteOnly = guild->Identity.InvitedOnly};
}

LeaveGuildResultPackage LeaveGuild(Account& account, const LeaveGuildPackage& request) {
  CheckSender(account, request.PlayerTag, static_cast<int>(LeaveGuildResult::Failed));
  Guild* guild = FindGuild(account.GetRealm(), request.GuildTag);
  if (!guild) throw Refusal(LeaveGuildResult::NoGuild);
  Member* self = MemberOf(*guild, account.Id());
  if (!self) throw Refusal(LeaveGuildResult::NotIn);
  if (self->Role == RoleLeader && Count(guild->Members) > 1) throw Refusal(LeaveGuildResult::LeaderOfMany);
  Detach(account, *guild, nullptr);
  return {};
}

// The sender's guild, with the sender at least of `needed` rank; else the refusals given.
Guild& OfficersGuild(Account& account, const std::string& guildTag, GuildMemberRole needed, int noGuild, int notIn,
                     int noRight) {
  Guild* guild = FindGuild(account.GetRealm(), guildTag);
  if (!guild) throw Refusal(noGuild);
  Member* self = MemberOf(*guild, account.Id());
  if (!self) throw Refusal(notIn);
  if (!RanksAtLeast(self->Role, needed)) throw Refusal(noRight);
  return *guild;
}

GetAllJoinApplicationsResultPackage GetAllJoinApplications(Account& account,
                                                           const GetAllJoinApplicationsPackage& request) {
  Realm& realm = account.GetRealm();
  Guild* guild = FindGuild(realm, request.GuildTag);
  GetAllJoinApplicationsResultPackage answer;
  if (!guild || !MemberOf(*guild, account.Id())) return answer;
  for (const std::string& id : guild->Applicants) {
    Account* applicant = realm.FindAccount(id);
    if (!applicant) continue;
    const GuildStanding& standing = StandingOf(*applicant);
    const DateTime seen = standing.LastSeen == DateTime() ? applicant->State<Profile>().CreatedAt : standing.LastSeen;
    answer.JoinApplications.push_back({applicant->Tag(), applicant->State<Profile>().Name, LobbyAvatarId(*applicant),
                                       applicant->State<ArenaStanding>().Trophies, TimeText(seen)});
  }
  return answer;
}

AcceptJoinGuildApplicationResultPackage AcceptJoinGuildApplication(Account& account,
                                                                   const AcceptJoinGuildApplicationPackage& request) {
  using enum AcceptJoinGuildApplicationResult;
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleCoLeader, static_cast<int>(NoGuild),
                               static_cast<int>(Failed), static_cast<int>(Failed));
  Account* applicant = account.GetRealm().FindAccountByTag(request.TargetPlayerTag);
  if (!applicant || !Contains(guild.Applicants, applicant->Id())) throw Refusal(NoApplication);
  if (GuildOf(*applicant)) {
    std::erase(guild.Applicants, applicant->Id());
    throw Refusal(HasGuild);
  }
  if (Count(guild.Members) >= kMaxMembers) throw Refusal(Failed);
  Join(*applicant, guild);
  StandingOf(*applicant).Events.push_back("0");
  return {};
}

RejectJoinGuildApplicationResultPackage RejectJoinGuildApplication(Account& account,
                                                                   const RejectJoinGuildApplicationPackage& request) {
  using enum RejectJoinGuildApplicationResult;
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleCoLeader, static_cast<int>(NoGuild),
                               static_cast<int>(NoApplication), static_cast<int>(NoApplication));
  Account* applicant = account.GetRealm().FindAccountByTag(request.TargetPlayerTag);
  if (!applicant || std::erase(guild.Applicants, applicant->Id()) == 0) throw Refusal(NoApplication);
  return {};
}

RejectAllJoinGuildApplicationResultPackage RejectAllJoinGuildApplication(
    Account& account, const RejectAllJoinGuildApplicationPackage& request) {
  using enum RejectAllJoinGuildApplicationResult;
  CheckSender(account, request.PlayerTag, static_cast<int>(NoRight));
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleCoLeader, static_cast<int>(NoGuild),
                               static_cast<int>(NotIn), static_cast<int>(NoRight));
  guild.Applicants.clear();
  return {};
}

KickGuildMemberResultPackage KickGuildMember(Account& account, const KickGuildMemberPackage& request) {
  using enum KickGuildMemberResult;
  CheckSender(account, request.PlayerTag, static_cast<int>(NoRight));
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleElder, static_cast<int>(NoGuild), static_cast<int>(NotIn),
                               static_cast<int>(NoRight));
  Account* target = account.GetRealm().FindAccountByTag(request.TargetPlayerTag);
  Member* targetMember = target ? MemberOf(guild, target->Id()) : nullptr;
  if (!targetMember) throw Refusal(TargetNotIn);
  // Only over a strictly lower rank.
  if (targetMember->Role <= MemberOf(guild, account.Id())->Role) throw Refusal(NoRight);
  Detach(*target, guild, &account);
  return {};
}

// The leader gives any role, the leadership too, taking the target's old role; a co-leader makes elders and members
// of those below them. Nobody changes their own role.
ModifyMemberRoleResultPackage ModifyMemberRole(Account& account, const ModifyMemberRolePackage& request) {
  using enum ModifyMemberRoleResult;
  CheckSender(account, request.PlayerTag, static_cast<int>(NoRight));
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleCoLeader, static_cast<int>(NoGuild),
                               static_cast<int>(NotIn), static_cast<int>(NoRight));
  Account* target = account.GetRealm().FindAccountByTag(request.TargetPlayerTag);
  Member* targetMember = target ? MemberOf(guild, target->Id()) : nullptr;
  if (!targetMember) throw Refusal(TargetNotIn);
  Member& self = *MemberOf(guild, account.Id());
  const GuildMemberRole newRole = request.TargetRole;
  const GuildMemberRole oldRole = targetMember->Role;
  if (!IsDefined(newRole) || target == &account || newRole == oldRole) throw Refusal(Failed);
  if (targetMember->Role <= self.Role) throw Refusal(NoRight);
  if (self.Role == RoleCoLeader && newRole != RoleElder && newRole != RoleMember) throw Refusal(NoRight);
  if (newRole == RoleCoLeader && std::ranges::count(guild.Members, RoleCoLeader, &Member::Role) >= kMaxCoLeaders) {
    throw Refusal(CoLeadersFull);
  }
  Realm& realm = account.GetRealm();
  const auto announce = [&](Account& changed, GuildMemberRole from, GuildMemberRole to) {
    const std::string change = Format("{0}-{1}-{2}", changed.Tag(), static_cast<int>(from), static_cast<int>(to));
    StandingOf(changed).Events.push_back("10-" + change);
    Notify(realm, guild,
           Format("10-{0}-{1}-{2}-{3}", changed.Tag(), account.Tag(), static_cast<int>(from), static_cast<int>(to)));
  };
  targetMember->Role = newRole;
  announce(*target, oldRole, newRole);
  if (newRole == RoleLeader) {
    self.Role = oldRole;
    announce(account, RoleLeader, oldRole);
  }
  return {};
}

ModifyGuildIdentityResultPackage ModifyGuildIdentity(Account& account, const ModifyGuildIdentityPackage& request) {
  using enum ModifyGuildIdentityResult;
  CheckSender(account, request.PlayerTag, static_cast<int>(NoRight));
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleCoLeader, static_cast<int>(NoGuild),
                               static_cast<int>(NotIn), static_cast<int>(NoRight));
  if (Width(request.Description) > kDescriptionMax || request.Policy < 1 || request.Policy > 5) throw Refusal();
  GuildIdentity& identity = guild.Identity;
  identity.Policy = request.Policy;
  identity.Description = request.Description;
  identity.BadgeID = request.BadgeID;
  identity.InvitedOnly = request.InvitedOnly;
  identity.RequiredTrophies = std::max(0, request.RequiredTrophies);
  identity.RequiredPlayerLv = std::max(1, request.RequiredPlayerLv);
  identity.Lang = request.Lang;
  if (!identity.InvitedOnly) {
    // An open guild takes those who waited, as far as there is room.
    std::vector<std::string> waiting = std::exchange(guild.Applicants, {});
    for (const std::string& id : waiting) {
      Account* applicant = account.GetRealm().FindAccount(id);
      if (applicant && !GuildOf(*applicant) && Count(guild.Members) < kMaxMembers) {
        Join(*applicant, guild);
        StandingOf(*applicant).Events.push_back("0");
      }
    }
  }
  return {};
}

GetGuildBulletinResultPackage GetGuildBulletin(Account& account, const GetGuildBulletinPackage& request) {
  Guild* guild = FindGuild(account.GetRealm(), request.GuildTag);
  if (!guild || !MemberOf(*guild, account.Id())) return {};
  return {guild->Bulletin};
}

SetGuildBulletinResultPackage SetGuildBulletin(Account& account, const SetGuildBulletinPackage& request) {
  using enum ModifyGuildIdentityResult;
  CheckSender(account, request.PlayerTag, static_cast<int>(NoRight));
  Guild& guild = OfficersGuild(account, request.GuildTag, RoleCoLeader, static_cast<int>(NoGuild),
                               static_cast<int>(NotIn), static_cast<int>(NoRight));
  if (CharacterCount(request.Bulletin) > kBulletinMax) throw Refusal();
  guild.Bulletin = request.Bulletin;
  Post(account.GetRealm(), guild, account.Tag(), GuildMessageType::UpdateBulletin, "");
  return {};
}

// The messages after `lastMsgTime`, newest first, and the time of the oldest kept.
template <class Answer>
Answer MessagesAfter(Guild& guild, const std::string& lastMsgTime) {
  Answer answer;
  if (guild.Messages.empty()) return answer;
  answer.FirstMsgTime = guild.Messages.front().InsertTime;
  // Without a time, all that is kept.
  const DateTime after = lastMsgTime.empty() ? DateTime() : DateTimeConverter::ConvertTextToDateTime(lastMsgTime);
  for (auto message = guild.Messages.rbegin(); message != guild.Messages.rend(); ++message) {
    if (DateTimeConverter::ConvertTextToDateTime(message->InsertTime) <= after) break;
    answer.Messages.push_back(*message);
  }
  return answer;
}

Guild& MembersGuild(Account& account, const std::string& guildTag, std::uint64_t guildId) {
  Guild* guild = FindGuild(account.GetRealm(), guildTag);
  if (!guild || guild->Identity.GuildID != guildId || !MemberOf(*guild, account.Id()))
    throw Refusal(SendGuildMessageResult::kNotMember);
  return *guild;
}

UpdateGuildMessageResultPackage UpdateGuildMessage(Account& account, const UpdateGuildMessagePackage& request) {
  Guild* guild = FindGuild(account.GetRealm(), request.GuildTag);
  if (!guild || guild->Identity.GuildID != request.GuildID || !MemberOf(*guild, account.Id())) return {};
  return MessagesAfter<UpdateGuildMessageResultPackage>(*guild, request.LastMsgTime);
}

SendGuildMessageResultPackage SendGuildMessage(Account& account, const SendGuildMessagePackage& request) {
  CheckSender(account, request.PTag, SendGuildMessageResult::kNotSender);
  Guild& guild = MembersGuild(account, request.GuildTag, request.GuildID);
  const auto type = static_cast<GuildMessageType>(request.Type);
  if (type == GuildMessageType::Text) {
    if (request.Content.empty() || CharacterCount(request.Content) > kChatMax)
      throw Refusal(SendGuildMessageResult::kBadContent);
  } else if (type == GuildMessageType::Emoticon) {
    // Only an emoticon that the sender owns, by its number.
    const std::optional<int> id = TryParseInt(request.Content);
    if (!id || std::to_string(*id) != request.Content || !Contains(account.State<Belongings>().Emoticons, *id))
      throw Refusal(SendGuildMessageResult::kBadContent);
  } else {
    throw Refusal(SendGuildMessageResult::kBadContent);
  }
  Post(account.GetRealm(), guild, account.Tag(), type, request.Content);
  return MessagesAfter<SendGuildMessageResultPackage>(guild, request.LastMsgTime);
}

GetGuildEventResultPackage GetGuildEvent(Account& account, const GetGuildEventPackage& request) {
  CheckSender(account, request.PlayerTag, CallResult::kRefused);
  return {std::exchange(StandingOf(account).Events, {})};
}

UpdateLoginTimeResultPackage UpdateLoginTime(Account& account) {
  GuildStanding& standing = StandingOf(account);
  standing.LastSeen = account.Now();
  if (GuildOf(account)) {
    const std::string today = Day(account.Now());
    if (standing.LastGuildLoginDay != today) {
      // A week of days in a row; the day after the seventh starts the next week.
      const bool yesterday = standing.LastGuildLoginDay == Day(account.Now().AddDays(-1));
      standing.ConsecutiveDays =
          yesterday && standing.ConsecutiveDays < kConsecutiveDays ? standing.ConsecutiveDays + 1 : 1;
      if (standing.ConsecutiveDays == 1) standing.ClaimedSeventhDay = false;
      standing.LastGuildLoginDay = today;
    }
  }
  return {account.Tag()};
}

// --- Login awards, on the app server ---

GetGuildLoginAwardDefineResultPackage LoginAwardDefine() {
  GetGuildLoginAwardDefineResultPackage define;
  define.DailyLoginAwardDefine = {static_cast<int>(CommonAwardType::Credit), 0, kDailyAwardCredits};
  define.ConsecutiveLoginAwardDefines = {{static_cast<int>(CommonAwardType::Diamond), 0, kSeventhDayDiamonds},
                                         {static_cast<int>(CommonAwardType::Credit), 0, kWeeklyAwardCredits}};
  return define;
}

GetGuildLoginAwardStateResultPackage GetGuildLoginAwardState(Account& account) {
  UpdateLoginTime(account);
  const GuildStanding& standing = StandingOf(account);
  if (!GuildOf(account)) return {-1, 0, 0};
  const bool claimedToday = standing.LastDailyClaim == Day(account.Now());
  return {claimedToday ? 1 : 0, standing.ConsecutiveDays, standing.ClaimedSeventhDay ? kConsecutiveDays : 0};
}

ClaimGuildDailyLoginAwardResultPackage ClaimGuildDailyLoginAward(Account& account) {
  GuildStanding& standing = StandingOf(account);
  if (!GuildOf(account)) throw Refusal(ClaimGuildLoginAwardResult::kNoGuild);
  if (standing.LastDailyClaim == Day(account.Now())) throw Refusal(ClaimGuildLoginAwardResult::kNothingToClaim);
  standing.LastDailyClaim = Day(account.Now());
  return {0, GrantAwards(account, {LoginAwardDefine().DailyLoginAwardDefine})};
}

ClaimGuildConsecutiveLoginAwardResultPackage ClaimGuildConsecutiveLoginAward(Account& account) {
  GuildStanding& standing = StandingOf(account);
  if (!GuildOf(account)) throw Refusal(ClaimGuildLoginAwardResult::kNoGuild);
  if (standing.ConsecutiveDays < kConsecutiveDays || standing.ClaimedSeventhDay)
    throw Refusal(ClaimGuildLoginAwardResult::kNothingToClaim);
  standing.ClaimedSeventhDay = true;
  return {0, GrantAwards(account, LoginAwardDefine().ConsecutiveLoginAwardDefines)};
}

// --- Script steps ---

Guild& GuildNamed(Realm& realm, std::string_view name) {
  for (Guild& guild : GuildsOf(realm).Guilds) {
    if (guild.Identity.Name == name) return guild;
  }
  throw std::runtime_error(Format("No guild is called {0}", name));
}

void Expect(int result, std::string_view what) {
  if (result != CallResult::kSuccess) throw std::runtime_error(Format("{0} was answered {1}", what, result));
}

// Runs a call's handler as the steered account would send it, refusals included.
template <class Handler, class Request>
int Steer(Handler handler, Account& account, const Request& request) {
  try {
    handler(account, request);
    return 0;
  } catch (const Refusal& refusal) {
    return refusal.Result;
  }
}

Account& Target(Realm& realm, Account& player, std::string_view name) {
  return name == "player" ? player : AccountNamed(realm, name);
}

// The season's guild board: the realm's guilds by their members' trophies, among those that a script seeds, the top
// hundred; equal scores keep the order in which they came.
void RankGuilds(Realm& realm, GetGuildRankingBoardResultPackage& answer) {
  constexpr int kBoardSize = 100;
  std::vector<GuildRankingData>& board = answer.Board;
  for (const Guild& guild : GuildsOf(realm).Guilds) {
    board.push_back({.GuildTag = guild.Identity.GuildTag,
                     .BadgeID = guild.Identity.BadgeID,
                     .Name = guild.Identity.Name,
                     .Score = GuildTrophies(realm, guild)});
  }
  std::ranges::stable_sort(board, std::ranges::greater(), &GuildRankingData::Score);
  if (Count(board) > kBoardSize) board.resize(kBoardSize);
  for (int index = 0; index < Count(board); ++index) board[index].Rank = index + 1;
}

// A guild of steered members, founded so by the first.
void FillGuild(Realm& realm, const CreateGuildPackage& founding, int count) {
  for (int index = 0; index < count; ++index) {
    Account& member = realm.CreateAccount();
    member.State<Profile>().Name = Format("Member{0}", index + 1);
    member.State<Profile>().FeedStep = Profile::kTutorialDone;
    AddTrophies(member, 100 + (index * 53) % 1900);
    member.State<Wallet>().Add(CurrencyType::Credit, kCreateGuildCredits);
    if (index == 0) {
      Expect(Steer(CreateGuild, member, founding), "CreateGuild");
    } else {
      Join(member, GuildNamed(realm, founding.GuildName));
    }
  }
}

// Nine guilds that the search's filters tell apart: each value of each filter, a policy, a join type, a size or a
// language, picks guilds that no other value picks, and none picks no guild. Two guilds of each of the first four
// policies, one open and one that takes requests, each of a language of its own but the last two, which share the
// eighth; the eighth guild is the one of more than 25 members, the ninth the one of the fifth policy.
void FoundGuildsToFilter(Account& player) {
  struct Seed {
    const char* Name;
    int Policy;
    bool InvitedOnly;
    int Lang;  // A `Language`: 1 Chinese to 8 Thai.
    int Members;
  };
  constexpr Seed kSeeds[] = {{"Amber", 1, false, 1, 1}, {"Birch", 1, true, 2, 2},   {"Cedar", 2, false, 3, 3},
                             {"Dunes", 2, true, 4, 1},  {"Ember", 3, false, 5, 2},  {"Frost", 3, true, 6, 3},
                             {"Grove", 4, false, 7, 1}, {"Harbor", 4, true, 8, 26}, {"Ivory", 5, false, 8, 2}};
  for (const Seed& seed : kSeeds) {
    FillGuild(player.GetRealm(),
              {.GuildName = seed.Name,
               .Policy = seed.Policy,
               .InvitedOnly = seed.InvitedOnly,
               .RequiredPlayerLv = 1,
               .Lang = seed.Lang},
              seed.Members);
  }
}

// The guild's members other than the player speak in turn, a text or now and then an emoticon each time.
void Chatter(Account& player, Guild& guild, int count) {
  std::vector<Account*> speakers;
  for (const Member& member : guild.Members) {
    Account* account = player.GetRealm().FindAccount(member.AccountId);
    if (account && account != &player) speakers.push_back(account);
  }
  if (speakers.empty()) throw std::runtime_error("Nobody to speak");
  for (int index = 0; index < count; ++index) {
    const bool emoticon = index % 7 == 3;
    Expect(Steer(SendGuildMessage, *speakers[index % Count(speakers)],
                 SendGuildMessagePackage{
                     .GuildTag = guild.Identity.GuildTag,
                     .GuildID = guild.Identity.GuildID,
                     .Type = static_cast<int>(emoticon ? GuildMessageType::Emoticon : GuildMessageType::Text),
                     .Content = emoticon ? "2" : Format("Message {0}: who is ready for tonight's war?", index + 1)}),
           "chatter");
  }
}

// The steps of an account in a guild or not: false for another step.
bool SteerAnyone(Account& actor, const std::string& step, const Words& words) {
  if (step == "online" || step == "offline") {
    StandingOf(actor).LastSeen = step == "online" ? actor.Now() : actor.Now().AddHours(-3);
  } else if (step == "level") {
    actor.State<Profile>().Lv = ParseInt(At(words, 2));
  } else if (step == "found") {
    const bool invite = Count(words) > 3 && At(words, 3) == "invite";
    actor.State<Wallet>().Add(CurrencyType::Credit, kCreateGuildCredits);
    Expect(Steer(CreateGuild, actor,
                 CreateGuildPackage{.GuildName = At(words, 2),
                                    .Policy = 1,
                                    .InvitedOnly = invite,
                                    .RequiredTrophies = Count(words) > 4 ? ParseInt(At(words, 4)) : 0,
                                    .RequiredPlayerLv = 1}),
           "CreateGuild");
  } else if (step == "apply" || step == "join") {
    Expect(Steer(ApplyForJoinGuild, actor,
                 ApplyForJoinGuildPackage{.GuildTag = GuildNamed(actor.GetRealm(), At(words, 2)).Identity.GuildTag}),
           "ApplyForJoinGuild");
  } else {
    return false;
  }
  return true;
}

// A member's steps in its own guild that name nobody else: false for another step.
bool SteerMember(Account& actor, const Guild& guild, const std::string& step, const Words& words) {
  const std::string& tag = guild.Identity.GuildTag;
  if (step == "leave") {
    Expect(Steer(LeaveGuild, actor, LeaveGuildPackage{.GuildTag = tag}), "LeaveGuild");
  } else if (step == "emote") {
    Expect(Steer(SendGuildMessage, actor,
                 SendGuildMessagePackage{.GuildTag = tag,
                                         .GuildID = guild.Identity.GuildID,
                                         .Type = static_cast<int>(GuildMessageType::Emoticon),
                                         .Content = At(words, 2)}),
           step);
  } else if (step == "speak") {
    Expect(Steer(SendGuildMessage, actor,
                 SendGuildMessagePackage{.GuildTag = tag, .GuildID = guild.Identity.GuildID, .Content = At(words, 2)}),
           step);
  } else if (step == "post") {
    Expect(Steer(SetGuildBulletin, actor, SetGuildBulletinPackage{.GuildTag = tag, .Bulletin = At(words, 2)}), step);
  } else {
    return false;
  }
  return true;
}

// A member's steps over another player: an applicant or a fellow member. False for another step.
bool SteerOver(Account& actor, Guild& guild, Account& other, const std::string& step, const Words& words) {
  const std::string tag = guild.Identity.GuildTag;
  if (step == "accept") {
    Expect(Steer(AcceptJoinGuildApplication, actor,
                 AcceptJoinGuildApplicationPackage{.GuildTag = tag, .TargetPlayerTag = other.Tag()}),
           "AcceptJoinGuildApplication");
  } else if (step == "reject") {
    Expect(Steer(RejectJoinGuildApplication, actor,
                 RejectJoinGuildApplicationPackage{.GuildTag = tag, .TargetPlayerTag = other.Tag()}),
           "RejectJoinGuildApplication");
  } else if (step == "kick") {
    Expect(Steer(KickGuildMember, actor, KickGuildMemberPackage{.GuildTag = tag, .TargetPlayerTag = other.Tag()}),
           "KickGuildMember");
  } else if (step == "promote" || step == "demote" || step == "role") {
    Member* member = MemberOf(guild, other.Id());
    if (!member) throw std::runtime_error("Not a member");
    GuildMemberRole role = member->Role;
    if (step == "role") role = ParseEnum<GuildMemberRole>(At(words, 3));
    if (step == "promote") role = static_cast<GuildMemberRole>(static_cast<int>(role) - 1);
    if (step == "demote") role = static_cast<GuildMemberRole>(static_cast<int>(role) + 1);
    Expect(Steer(ModifyMemberRole, actor,
                 ModifyMemberRolePackage{.GuildTag = tag, .TargetPlayerTag = other.Tag(), .TargetRole = role}),
           "ModifyMemberRole");
  } else {
    return false;
  }
  return true;
}

// server guild WHAT ...: another account acts by the clients' rules; "player" names the player.
//   found MEMBER "NAME" [open|invite] [TROPHIES]    apply MEMBER GUILD      join: the same for an open guild
//   accept MEMBER WHO, reject MEMBER WHO, promote|demote|role MEMBER WHO [ROLE], kick MEMBER WHO, leave MEMBER
//   speak MEMBER "TEXT", emote MEMBER ID (one it owns), post MEMBER "TEXT", online|offline MEMBER, level MEMBER N,
//   many "NAME" COUNT, chatter "NAME" COUNT (its members speak in turn)
void SteerGuild(Account& player, const Words& words) {
  Realm& realm = player.GetRealm();
  const std::string& step = At(words, 0);
  if (step == "many")
    return FillGuild(realm, {.GuildName = At(words, 1), .Policy = 1, .RequiredPlayerLv = 1}, ParseInt(At(words, 2)));
  if (step == "chatter") return Chatter(player, GuildNamed(realm, At(words, 1)), ParseInt(At(words, 2)));
  Account& actor = Target(realm, player, At(words, 1));
  if (SteerAnyone(actor, step, words)) return;
  Guild* guild = GuildOf(actor);
  if (!guild) throw std::runtime_error(step == "leave" ? "Not in a guild" : Format("{0} is in no guild", At(words, 1)));
  if (SteerMember(actor, *guild, step, words)) return;
  if (SteerOver(actor, *guild, Target(realm, player, At(words, 2)), step, words)) return;
  throw std::runtime_error(
      "server guild "
      "found|apply|join|accept|reject|promote|demote|role|kick|leave|speak|emote|post|online|offline|level|many|"
      "chatter");
}

const Feature kGuilds([](Routes& routes) {
  routes.On<GetGuildSettingCommand>([](Account&) {
    return GetGuildSettingResultPackage{kMaxMembers, kMaxCoLeaders, kCreateGuildCredits, kKeptMessages};
  });
  routes.On<GetPlayerGuildInfoCommand>(GetPlayerGuildInfo);
  routes.On<IsPlayerInGuildCommand>(IsPlayerInGuild);
  routes.On<GetGuildIdentityCommand>(GetGuildIdentity);
  routes.On<GetGuildMembershipCommand>(GetGuildMembership);
  routes.On<GetRecommendedGuildCommand>(GetRecommendedGuild);
  routes.On<SearchGuildCommand>(SearchGuild);
  routes.On<CreateGuildCommand>(CreateGuild);
  routes.On<ApplyForJoinGuildCommand>(ApplyForJoinGuild);
  routes.On<LeaveGuildCommand>(LeaveGuild);
  routes.On<GetAllJoinApplicationsCommand>(GetAllJoinApplications);
  routes.On<AcceptJoinGuildApplicationCommand>(AcceptJoinGuildApplication);
  routes.On<RejectJoinGuildApplicationCommand>(RejectJoinGuildApplication);
  routes.On<RejectAllJoinGuildApplicationCommand>(RejectAllJoinGuildApplication);
  routes.On<KickGuildMemberCommand>(KickGuildMember);
  routes.On<ModifyMemberRoleCommand>(ModifyMemberRole);
  routes.On<ModifyGuildIdentityCommand>(ModifyGuildIdentity);
  routes.On<GetGuildBulletinCommand>(GetGuildBulletin);
  routes.On<SetGuildBulletinCommand>(SetGuildBulletin);
  routes.On<UpdateGuildMessageCommand>(UpdateGuildMessage);
  routes.On<SendGuildMessageCommand>(SendGuildMessage);
  routes.On<GetGuildEventCommand>(GetGuildEvent);
  routes.On<UpdateLoginTimeCommand>([](Account& account, const UpdateLoginTimePackage& request) {
    CheckSender(account, request.PlayerTag, CallResult::kRefused);
    return UpdateLoginTime(account);
  });
  routes.On<GetGuildLoginAwardDefineCommand>([](Account&) { return LoginAwardDefine(); });
  routes.On<GetGuildLoginAwardStateCommand>(GetGuildLoginAwardState);
  routes.On<ClaimGuildDailyLoginAwardCommand>(ClaimGuildDailyLoginAward);
  routes.On<ClaimGuildConsecutiveLoginAwardCommand>(ClaimGuildConsecutiveLoginAward);
  routes.Extend<GetGuildRankingBoardCommand>(RankGuilds);
  routes.ScriptCommand("guild", SteerGuild);
  routes.AccountState("guilds-to-filter", FoundGuildsToFilter);
});

}  // namespace

std::optional<GuildSketch> GuildByTag(Realm& realm, std::string_view tag) {
  const Guild* guild = FindGuild(realm, tag);
  if (!guild) return std::nullopt;
  GuildSketch sketch{guild->Identity.GuildTag, guild->Identity.Name, guild->Identity.BadgeID, {}};
  for (const Member& member : guild->Members) sketch.MemberIds.push_back(member.AccountId);
  return sketch;
}

std::optional<GuildSketch> GuildOfAccount(Account& account) {
  return GuildByTag(account.GetRealm(), StandingOf(account).GuildTag);
}

IdentityGuildInfo IdentityGuildOf(Account& account) {
  Guild* guild = GuildOf(account);
  const Member* member = guild ? MemberOf(*guild, account.Id()) : nullptr;
  if (!member) return {};
  return {.GuildTag = guild->Identity.GuildTag,
          .PlayerRole = static_cast<int>(member->Role),
          .GuildName = guild->Identity.Name,
          .BadgeID = guild->Identity.BadgeID,
          .GuildTrophies = GuildTrophies(account.GetRealm(), *guild)};
}

std::string FoundGuild(Account& leader, const std::string& name) {
  leader.State<Wallet>().Add(CurrencyType::Credit, kCreateGuildCredits);
  Expect(Steer(CreateGuild, leader, CreateGuildPackage{.GuildName = name, .Policy = 1, .RequiredPlayerLv = 1}),
         "CreateGuild");
  return GuildNamed(leader.GetRealm(), name).Identity.GuildTag;
}

void JoinGuild(Account& account, std::string_view tag) {
  Guild* guild = FindGuild(account.GetRealm(), tag);
  if (!guild) throw std::runtime_error(Format("No guild has the tag {0}", tag));
  Join(account, *guild);
}

void NotifyGuild(Realm& realm, std::string_view tag, std::string content) {
  if (Guild* guild = FindGuild(realm, tag)) Notify(realm, *guild, std::move(content));
}

}  // namespace zandrel::devserver
