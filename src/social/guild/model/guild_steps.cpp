#include "social/guild/model/guild_steps.h"

#include <algorithm>

#include "app/model/account_info.h"
#include "app/model/arena_standing.h"
#include "app/model/server_dates.h"
#include "net/protocols/common/call_result.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"

namespace zandrel {
namespace {

// A device-clock cool-down: inside it until `seconds` after the record.
bool IsCooling(DateTime recordTime, int seconds) { return DateTime::Now() <= recordTime.AddSeconds(seconds); }

// Members of the own guild name its speakers, and the player's own record is kept.
void RecordMembers(GuildLocalModel& guilds, SeenPlayerTxtModel& seenPlayers, const AccountInfo& account,
                   const std::string& guildTag, bool isMyGuild, const std::vector<GuildMemberInfo>& members) {
  guilds.RecordMembersFromServer(guildTag, members, DateTime::Now());
  if (!guilds.CheckSelfHaveGuild() || !isMyGuild) return;
  const auto self = std::ranges::find_if(
      members, [&](const GuildMemberInfo& member) { return member.PlayerTag == account.FriendInviteCode; });
  if (self == members.end()) return;
  guilds.RecordSelfMemberInfoFromServer(*self);
  std::vector<SeenPlayerData> seen;
  for (const GuildMemberInfo& member : members) {
    seen.push_back({member.Name, member.PlayerTag, member.AvatarID, member.LastLoginTime});
  }
  seenPlayers.RecordSeenPlayer(seen);
}

bool IsMyGuild(const GuildLocalModel& guilds, const std::string& guildTag) {
  return guilds.CheckSelfHaveGuild() && !guilds.SelfGuildTag().empty() && guilds.SelfGuildTag() == guildTag;
}

}  // namespace

std::vector<GuildMemberInfo> SortedMembers(const Membership& membership) {
  std::vector<GuildMemberInfo> members;
  for (const auto& [tag, member] : membership.Members) members.push_back(member);
  std::ranges::stable_sort(members, std::greater{}, &GuildMemberInfo::Trophies);
  return members;
}

void GetGuildLoginAwardStateProtocolModel::RecordPackage(const GetGuildLoginAwardStateResultPackage& package) {
  dailyAwardState_ = static_cast<ClaimLoginAwardState>(package.DailyAwardState);
  consecutiveDays_ = package.ConsecutiveDays;
  if (package.ConsecutiveDays != kConsecutiveDays) {
    claimedConsecutiveDay_ = ClaimLoginAwardState::CanNotClaim;
  } else {
    claimedConsecutiveDay_ = package.ClaimedConsecutiveDay == kConsecutiveDays ? ClaimLoginAwardState::AlreadyClaim
                                                                               : ClaimLoginAwardState::CanClaim;
  }
}

void AcceptJoinGuildApplicationQueueCommand::Send(const std::string& guildTag, const std::string& targetPlayerTag) {
  Send_({accountInfo_->PlayerId(), guildTag, targetPlayerTag});
}

void RejectJoinGuildApplicationQueueCommand::Send(const std::string& guildTag, const std::string& targetPlayerTag) {
  Send_({accountInfo_->PlayerId(), guildTag, targetPlayerTag});
}

void RejectAllJoinGuildApplicationQueueCommand::Send(const std::string& guildTag) {
  Send_({accountInfo_->PlayerId(), guildTag, accountInfo_->FriendInviteCode});
}

void CreateGuildQueueCommand::Send(const GuildCreateInfo& info) {
  Send_({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, info.GuildName, info.Policy, info.Description,
         info.BadgeID, info.InvitedOnly, info.RequiredTrophies, info.RequiredPlayerLv, info.Lang});
}

void KickGuildMemberQueueCommand::Send(const std::string& guildTag, const std::string& targetPlayerTag) {
  Send_({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guildTag, targetPlayerTag});
}

void LeaveGuildQueueCommand::Send(const std::string& guildTag, std::uint64_t guildId) {
  Send_({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guildId, guildTag});
}

void ModifyGuildIdentityQueueCommand::Send(const GuildSettingInfo& info) {
  Send_({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, info.GuildTag, info.Policy, info.Description,
         info.BadgeID, info.InvitedOnly, info.RequiredTrophies, info.RequiredPlayerLv, info.Lang});
}

void ModifyMemberRoleQueueCommand::Send(const std::string& guildTag, const std::string& targetPlayerTag,
                                        GuildMemberRole targetRole) {
  Send_({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guildTag, targetPlayerTag, targetRole});
}

void ApplyForJoinGuildQueueCommand::Send(const std::string& guildTag) {
  command_->Send({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guildTag},
                 [this](const ApplyForJoinGuildResultPackage& result) {
                   onEndOfExecutionEvent_(result.Result == CallResult::kSuccess, result.Result,
                                          result.GuildIsInviteOnly);
                 });
}

void SetGuildBulletinQueueCommand::Send(const std::string& bulletin) {
  command_->Send({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, guilds_->SelfGuildTag(), bulletin},
                 [this](const SetGuildBulletinResultPackage& result) { onEndOfExecutionEvent_(result.Result); });
}

void GetAllJoinApplicationsQueueCommand::Send(const std::string& guildTag) {
  if (firstSend_) {
    firstSend_ = false;
  } else if (IsCooling(recordDate_, kCoolDownProtocolSeconds)) {
    onEndOfExecutionEvent_();
    return;
  }
  Ask_(guildTag, onEndOfExecutionEvent_, true);
}

void GetAllJoinApplicationsQueueCommand::Check(const std::string& guildTag, Callback<> onEnd) {
  Ask_(guildTag, std::move(onEnd), false);
}

// The answer goes to whoever asked for it.
void GetAllJoinApplicationsQueueCommand::Ask_(const std::string& guildTag, Callback<> onEnd, bool startsPause) {
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guildTag},
                 [this, onEnd, startsPause](const GetAllJoinApplicationsResultPackage& result) {
                   if (startsPause) recordDate_ = DateTime::Now();
                   guilds_->RecordAllJoinApplicationFromServer(result.JoinApplications);
                   onEnd();
                 });
}

void GetRecommendedGuildQueueCommand::Execute() {
  command_->Send({.PlayerID = accountInfo_->PlayerId()}, [this](const GetRecommendedGuildResultPackage& result) {
    guilds_->RecordRecommendGuildSummaryFromServer(result.Guilds);
    onEndOfExecutionEvent_();
  });
}

void SearchGuildQueueCommand::Send(const SearchCondition& condition) {
  command_->Send(
      {accountInfo_->PlayerId(), accountInfo_->PlayerLv, arena_->GetTrophies(), condition.KeyWord, condition.Policy,
       condition.InvitedOnlyRule, condition.RequiredMemberRule, condition.OnlyClansICanJoin, condition.LangRule},
      [this](const SearchGuildResultPackage& result) {
        guilds_->RecordSearchGuildSummaryFromServer(result.Guilds);
        onEndOfExecutionEvent_();
      });
}

void GetGuildBulletinQueueCommand::Execute() {
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guilds_->SelfGuildTag()},
                 [this](const GetGuildBulletinResultPackage& result) {
                   hasRecord_ = true;
                   recordTime_ = DateTime::Now();
                   bulletin_->RecordBulletinFromProtocol(result.Bulletin);
                   onEndOfExecutionEvent_();
                 });
}

void GetGuildBulletinQueueCommand::ExecuteWithCooling() {
  if (hasRecord_ && IsCooling(recordTime_, kCoolDownProtocolSeconds)) {
    onEndOfExecutionEvent_();
    return;
  }
  Execute();
}

void GetGuildLoginAwardStateQueueCommand::Execute() {
  command_->Send({}, [this](const GetGuildLoginAwardStateResultPackage& result) {
    hasRecord_ = true;
    recordTime_ = DateTime::Now();
    model_->RecordPackage(result);
    onEndOfExecutionEvent_();
  });
}

void GetGuildLoginAwardStateQueueCommand::ExecuteWithCooling() {
  if (hasRecord_ && IsCooling(recordTime_, kCoolDownProtocolSeconds)) {
    onEndOfExecutionEvent_();
    return;
  }
  Execute();
}

void GetGuildSettingQueueCommand::Store_(const Result& result) {
  guilds_->RecordGuildDefineFromServer(
      {result.MaxMemberShip, result.MaxCoLeaderCount, result.CreateGuildCredits, result.MaxMsgCacheCount});
}

GetGuildEventQueueCommand::Request GetGuildEventQueueCommand::BuildRequest_() {
  return {.PlayerTag = accountInfo_->FriendInviteCode};
}

void GetGuildEventQueueCommand::Store_(const Result& result) { model_->SetEvents(result.Events); }

UpdateLoginTimeQueueCommand::Request UpdateLoginTimeQueueCommand::BuildRequest_() {
  return {.PlayerTag = accountInfo_->FriendInviteCode};
}

UpdateGuildMessageQueueCommand::Request UpdateGuildMessageQueueCommand::BuildRequest_() {
  const GuildIdentity& own = guilds_->GetSelfGuild().Identity;
  return {accountInfo_->PlayerId(), own.GuildTag, own.GuildID, chat_->GetStringLastMsgTime()};
}

void UpdateGuildMessageQueueCommand::Store_(const Result& result) { model_->SetPackage(result); }

void SendGuildMessageQueueCommand::Send_(int type, const std::string& content) {
  const GuildIdentity& own = guilds_->GetSelfGuild().Identity;
  command_->Send({accountInfo_->PlayerId(), accountInfo_->FriendInviteCode, own.GuildTag, own.GuildID, type, content,
                  chat_->GetStringLastMsgTime()},
                 [this](const SendGuildMessageResultPackage& result) {
                   onSendEndEvent_(result.Result, result.FirstMsgTime, result.Messages);
                 });
}

void GetGuildIdentityQueueCommand::SendWithCooling(const std::string& guildTag) {
  if (guilds_->IsGuildExist(guildTag)) {
    const GuildInfo cached = guilds_->GetGuild(guildTag);
    if (cached.Identity.GuildTag.empty()) {
      onEndOfExecutionEvent_(false, IsMyGuild(*guilds_, guildTag));
      return;
    }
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
  const bool isMyGuild = IsMyGuild(*guilds_, guildTag);
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guildTag},
                 [this, guildTag, isMyGuild](const GetGuildIdentityResultPackage& answer) {
                   OnAnswer_(guildTag, isMyGuild, answer);
                 });
}

void GetGuildIdentityQueueCommand::OnAnswer_(const std::string& guildTag, bool isMyGuild,
                                             const GetGuildIdentityResultPackage& answer) {
  if (answer.Result == CallResult::kSuccess) {
    if (answer.Identity) guilds_->RecordGuildIdentityFromServer(guildTag, *answer.Identity, DateTime::Now());
    if (answer.Membership) {
      RecordMembers(*guilds_, *seenPlayers_, *accountInfo_, guildTag, isMyGuild, SortedMembers(*answer.Membership));
    }
  } else {
    if (isMyGuild) guilds_->SetPlayerHaveGuild(false);
    guilds_->RemoveGuild(guildTag);
  }
  onEndOfExecutionEvent_(answer.Result == CallResult::kSuccess, isMyGuild);
}

void GetGuildMembershipQueueCommand::Send(const std::string& guildTag) {
  if (!protocolCooldownRecorder_.IsEnableSendProtocol()) {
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
                   protocolCooldownRecorder_.RecordSendProtocolTime();
                   onEndOfExecutionEvent_();
                 });
}

void GetPlayerGuildInfoQueueCommand::Execute() {
  command_->Send({.PlayerID = accountInfo_->PlayerId()}, [this](const GetPlayerGuildInfoResultPackage& answer) {
    const bool inGuild = answer.Result == CallResult::kSuccess;
    guilds_->SetPlayerHaveGuild(inGuild);
    if (!inGuild) {
      selfGuildInfo_->RemoveInfo();
      chat_->ClearAll();
    } else {
      // Another guild's stream would hide this one's history.
      if (selfGuildInfo_->GetTag() != answer.GuildTag) chat_->ClearAll();
      guilds_->RecordSelfGuildTagFromServer(answer.GuildTag);
      selfGuildInfo_->SetInfo(answer.GuildTag, answer.ModifyTime);
    }
    onEndOfExecutionEvent_();
  });
}

void IsPlayerInGuildQueueCommand::Send(const std::string& guildTag) {
  command_->Send({.PlayerTag = accountInfo_->FriendInviteCode, .GuildTag = guildTag},
                 [this, guildTag](const IsPlayerInGuildResultPackage& answer) {
                   guilds_->SetPlayerHaveGuild(answer.Result);
                   if (answer.Result) guilds_->RecordSelfGuildTagFromServer(guildTag);
                   onEndOfExecutionEvent_(answer.Result);
                 });
}

}  // namespace zandrel
