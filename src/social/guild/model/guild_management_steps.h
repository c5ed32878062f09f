// The guild's writes of membership and management: the applications answered, a guild founded, a member kicked or
// given a role, the guild left or its settings changed; and the list of applications. Each tells its one caller; the
// last callback registered stays.
#pragma once

#include <cstdint>
#include <string>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/management.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

class AccountInfo;

// A write whose answer is (Result is 0, Result).
template <class CommandType>
class GuildResultStep {
 public:
  static constexpr bool kAutoBind = true;
  void RegisterOnReciveProtocol(Callback<bool, int> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 protected:
  void Send_(typename CommandType::Request request) {
    command_->Send(std::move(request), [this](const typename CommandType::Result& result) {
      onEndOfExecutionEvent_(result.Result == CallResult::kSuccess, result.Result);
    });
  }
  Inject<CommandType> command_;
  Inject<AccountInfo> accountInfo_;
  Callback<bool, int> onEndOfExecutionEvent_;
};

class AcceptJoinGuildApplicationQueueCommand : public GuildResultStep<AcceptJoinGuildApplicationCommand> {
 public:
  void Send(const std::string& guildTag, const std::string& targetPlayerTag);
};

class RejectJoinGuildApplicationQueueCommand : public GuildResultStep<RejectJoinGuildApplicationCommand> {
 public:
  void Send(const std::string& guildTag, const std::string& targetPlayerTag);
};

class RejectAllJoinGuildApplicationQueueCommand : public GuildResultStep<RejectAllJoinGuildApplicationCommand> {
 public:
  void Send(const std::string& guildTag);
};

class CreateGuildQueueCommand : public GuildResultStep<CreateGuildCommand> {
 public:
  void Send(const GuildCreateInfo& info);
};

class KickGuildMemberQueueCommand : public GuildResultStep<KickGuildMemberCommand> {
 public:
  void Send(const std::string& guildTag, const std::string& targetPlayerTag);
};

class LeaveGuildQueueCommand : public GuildResultStep<LeaveGuildCommand> {
 public:
  void Send(const std::string& guildTag, std::uint64_t guildId);
};

class ModifyGuildIdentityQueueCommand : public GuildResultStep<ModifyGuildIdentityCommand> {
 public:
  void Send(const GuildSettingInfo& info);
};

class ModifyMemberRoleQueueCommand : public GuildResultStep<ModifyMemberRoleCommand> {
 public:
  void Send(const std::string& guildTag, const std::string& targetPlayerTag, GuildMemberRole targetRole);
};

// Answers the same guild again from what is held for 30 s after an answer; the first call always asks.
class GetAllJoinApplicationsQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownProtocolSeconds = 30;
  void Send(const std::string& guildTag);
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }
  // Asks in any case, and leaves the pause of Send alone: the guild page's look for a sign to show, which should not
  // make the list's own button answer from what it held.
  void Check(const std::string& guildTag, Callback<> onEnd);

 private:
  void Ask_(const std::string& guildTag, Callback<> onEnd, bool startsPause);

  Inject<GetAllJoinApplicationsCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Callback<> onEndOfExecutionEvent_;
  TimeSpan recordDate_;  // On the monotonic clock.
  bool firstSend_ = true;
};

}  // namespace zandrel
