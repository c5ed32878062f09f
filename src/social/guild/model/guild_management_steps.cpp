/*
 * Turns guild management calls into server requests. The write steps add the player's identity to
 * the caller's arguments and hand the request to Send_, which reports the result to the registered
 * callback. The list of applications takes its own path: Send and Check both go through Ask_,
 * which stores the answer in the guild cache before it tells the caller.
 */
#include "social/guild/model/guild_management_steps.h"

#include "app/model/account_info.h"
#include "social/guild/model/guild_steps.h"

namespace zandrel {

void AcceptJoinGuildApplicationQueueCommand::Send(const std::string& guildTag, const std::string& targetPlayerTag) {
  // Requests are filled by position, and both tags are strings, so swapping them would still
  // compile.
  Send_({accountInfo_->PlayerId(), guildTag, targetPlayerTag});
}

void RejectJoinGuildApplicationQueueCommand::Send(const std::string& guildTag, const std::string& targetPlayerTag) {
  Send_({accountInfo_->PlayerId(), guildTag, targetPlayerTag});
}

void RejectAllJoinGuildApplicationQueueCommand::Send(const std::string& guildTag) {
  // The player's own code stands last here, while the kick and leave requests put it before the
  // guild.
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
  // The id goes before the tag, the reverse of this method's parameters.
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

void GetAllJoinApplicationsQueueCommand::Send(const std::string& guildTag) {
  if (firstSend_) {
    firstSend_ = false;
  } else if (IsCooling(recordDate_, kCoolDownProtocolSeconds)) {
    // An answer recorded at 100 s leads here until 130 s, bound included; the callback then runs
    // before Send returns.
    onEndOfExecutionEvent_();
    return;
  }
  // The callback is copied for this request, so registering another one meanwhile does not
  // redirect the answer.
  Ask_(guildTag, onEndOfExecutionEvent_, true);
}

void GetAllJoinApplicationsQueueCommand::Check(const std::string& guildTag, Callback<> onEnd) {
  Ask_(guildTag, std::move(onEnd), false);
}

// The answer goes to whoever asked for it.
void GetAllJoinApplicationsQueueCommand::Ask_(const std::string& guildTag, Callback<> onEnd, bool startsPause) {
  command_->Send({.PlayerID = accountInfo_->PlayerId(), .GuildTag = guildTag},
                 [this, onEnd, startsPause](const GetAllJoinApplicationsResultPackage& result) {
                   // The pause counts from the answer, not from the sending.
                   if (startsPause) recordDate_ = SystemClock::Monotonic();
                   guilds_->RecordAllJoinApplicationFromServer(result.JoinApplications);
                   onEnd();
                 });
}

}  // namespace zandrel
