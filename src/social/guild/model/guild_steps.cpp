/*
 * Carries out the guild's server calls and keeps the local picture of the player's guild in step
 * with the answers. Requests settle whether a guild is the player's own at sending time and carry
 * that to the answer, where it decides what else is updated. Answers are stored before the
 * callback runs, so listeners can read the models at once. Card and member requests can also end
 * early, from what is held.
 */
#include "social/guild/model/guild_steps.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "net/protocols/common/call_result.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"

namespace zandrel {
namespace {

// Members of the own guild name its speakers, and the player's own record is kept.
void RecordMembers(GuildLocalModel& guilds, SeenPlayerTxtModel& seenPlayers, const AccountInfo& account,
                   const std::string& guildTag, bool isMyGuild, const std::vector<GuildMemberInfo>& members) {
  // Any guild's members are cached under its tag; the steps below are for the own guild.
  guilds.RecordMembersFromServer(guildTag, members, SystemClock::Monotonic());
  // The have-guild flag is checked again because isMyGuild dates from the sending, and the player
  // may have lost the guild since.
  if (!guilds.CheckSelfHaveGuild() || !isMyGuild) return;
  const auto self = std::ranges::find_if(
      members, [&](const GuildMemberInfo& member) { return member.PlayerTag == account.FriendInviteCode; });
  // A list without the player updates neither the own record nor the seen players.
  if (self == members.end()) return;
  guilds.RecordSelfMemberInfoFromServer(*self);
  std::vector<SeenPlayerData> seen;
  for (const GuildMemberInfo& member : members) {
    seen.push_back({member.Name, member.PlayerTag, member.AvatarID, member.LastLoginTime});
  }
  seenPlayers.RecordSeenPlayer(seen);
}

// An empty tag is refused explicitly, so two empty tags do not match as the own guild.
bool IsMyGuild(const GuildLocalModel& guilds, const std::string& guildTag) {
  return guilds.CheckSelfHaveGuild() && !guilds.SelfGuildTag().empty() && guilds.SelfGuildTag() == guildTag;
}

}  // namespace

bool IsCooling(TimeSpan recordTime, int seconds) {
  // The bound is included: a record at 100 s with 60 seconds is cooling up to and including 160 s.
  return SystemClock::Monotonic() <= recordTime + TimeSpan::FromSeconds(seconds);
}

std::vector<GuildMemberInfo> SortedMembers(const Membership& membership) {
  std::vector<GuildMemberInfo> members;
  for (const auto& [tag, member] : membership.Members) members.push_back(member);
  // Trophies of 300, 500, 300 become 500, 300, 300, with the two equal members in their former
  // order; an unstable sort could swap them between refreshes.
  std::ranges::stable_sort(members, std::greater{}, &GuildMemberInfo::Trophies);
  return members;
}

void GetGuildSettingQueueCommand::Store_(const Result& result) {
  guilds_->RecordGuildDefineFromServer(
      {result.MaxMemberShip, result.MaxCoLeaderCount, result.CreateGuildCredits, result.MaxMsgCacheCount});
}

GetGuildEventQueueCommand::Request GetGuildEventQueueCommand::BuildRequest_() {
  return {.PlayerTag = accountInfo_->FriendInviteCode};
}

// An empty answer still sets the list, so GetEvents tells "no events" from "no answer yet", which
// is an empty optional.
void GetGuildEventQueueCommand::Store_(const Result& result) { model_->SetEvents(result.Events); }

UpdateLoginTimeQueueCommand::Request UpdateLoginTimeQueueCommand::BuildRequest_() {
  return {.PlayerTag = accountInfo_->FriendInviteCode};
}

void GetGuildIdentityQueueCommand::SendWithCooling(const std::string& guildTag) {
  if (guilds_->IsGuildExist(guildTag)) {
    const GuildInfo cached = guilds_->GetGuild(guildTag);
    // An entry held without an identity is reported as a guild that does not exist, and no request
    // goes out.
    if (cached.Identity.GuildTag.empty()) {
      onEndOfExecutionEvent_(false, IsMyGuild(*guilds_, guildTag));
      return;
    }
    // HasRecord comes first because RecordTime means something only once an answer was recorded.
    if (cached.HasRecord && IsCooling(cached.RecordTime, kCoolDownProtocolSeconds)) {
      onEndOfExecutionEvent_(true, IsMyGuild(*guilds_, guildTag));
      return;
    }
  }
  Request_(guildTag);
}

void GetGuildIdentityQueueCommand::SendSelfWithoutCooling() { Request_(guilds_->SelfGuildTag()); }

void GetGuildIdentityQueueCommand::SendWitoutCooling(const std::string& guildTag) { Request_(guildTag); }

void GetGuildIdentityQueueCommand::Request_(const std::string& guildTag) {
  // Settled now and captured, since the own guild may change before the answer comes.
  const bool isMyGuild = IsMyGuild(*guilds_, guildTag);
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guildTag},
                 [this, guildTag, isMyGuild](const GetGuildIdentityResultPackage& answer) {
                   OnAnswer_(guildTag, isMyGuild, answer);
                 });
}

void GetGuildIdentityQueueCommand::OnAnswer_(const std::string& guildTag, bool isMyGuild,
                                             const GetGuildIdentityResultPackage& answer) {
  if (answer.Result == CallResult::kSuccess) {
    // Identity and membership are separate optional parts; a missing one leaves what the cache
    // holds.
    if (answer.Identity) guilds_->RecordGuildIdentityFromServer(guildTag, *answer.Identity, SystemClock::Monotonic());
    if (answer.Membership) {
      RecordMembers(*guilds_, *seenPlayers_, *accountInfo_, guildTag, isMyGuild, SortedMembers(*answer.Membership));
    }
  } else {
    // Any result but success drops the guild from the cache. For the own guild the player also
    // counts as having none, yet the callback still gets (false, true), because isMyGuild was
    // passed by value.
    if (isMyGuild) guilds_->SetPlayerHaveGuild(false);
    guilds_->RemoveGuild(guildTag);
  }
  onEndOfExecutionEvent_(answer.Result == CallResult::kSuccess, isMyGuild);
}

void GetGuildMembershipQueueCommand::Send(const std::string& guildTag) {
  if (!protocolCooldownRecorder_.IsEnableSendProtocol()) {
    // A refused call still ends with the callback, so the caller is not left waiting.
    onEndOfExecutionEvent_();
    return;
  }
  const bool isMyGuild = IsMyGuild(*guilds_, guildTag);
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guildTag},
                 [this, guildTag, isMyGuild](const GetGuildMembershipResultPackage& answer) {
                   if (answer.Membership) {
                     RecordMembers(*guilds_, *seenPlayers_, *accountInfo_, guildTag, isMyGuild,
                                   SortedMembers(*answer.Membership));
                   }
                   // The pause starts at the answer, even one without members.
                   protocolCooldownRecorder_.RecordSendProtocolTime();
                   onEndOfExecutionEvent_();
                 });
}

void GetPlayerGuildInfoQueueCommand::Execute() {
  command_->Send({.PlayerID = accountInfo_->PlayerId()}, [this](const GetPlayerGuildInfoResultPackage& answer) {
    const bool inGuild = answer.Result == CallResult::kSuccess;
    guilds_->SetPlayerHaveGuild(inGuild);
    if (!inGuild) {
      // Without a guild, both the stored guild info and the chat are dropped.
      selfGuildInfo_->RemoveInfo();
      chat_->ClearAll();
    } else {
      // Another guild's stream would hide this one's history.
      if (selfGuildInfo_->GetTag() != answer.GuildTag) chat_->ClearAll();
      guilds_->RecordSelfGuildTagFromServer(answer.GuildTag);
      // Must come after the tag comparison: with the new tag already stored, a move from guild A
      // to guild B would go unnoticed and A's chat would stay.
      selfGuildInfo_->SetInfo(answer.GuildTag, answer.ModifyTime);
    }
    onEndOfExecutionEvent_();
  });
}

void IsPlayerInGuildQueueCommand::Send(const std::string& guildTag) {
  command_->Send({.PlayerTag = accountInfo_->FriendInviteCode, .GuildTag = guildTag},
                 [this, guildTag](const IsPlayerInGuildResultPackage& answer) {
                   guilds_->SetPlayerHaveGuild(answer.Result);
                   // On a no the tag is left alone here; IsMyGuild checks the flag first, so a
                   // left-over tag does not count.
                   if (answer.Result) guilds_->RecordSelfGuildTagFromServer(guildTag);
                   onEndOfExecutionEvent_(answer.Result);
                 });
}

}  // namespace zandrel
