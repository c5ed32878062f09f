// The guild's server calls for the guild itself: its settings and events, the login time, a guild's card and members,
// and the player's guild. A step knows what its call needs (the player, the own guild, the caller's arguments), stores
// what the answer holds in the guild cache or a model, and tells its one caller; the last callback registered stays.
// Steps show nothing: the caller chooses the message (guild_texts.h). A few answer a repeat from what is held.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/cooldown.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"

namespace zandrel {

class AccountInfo;

class GuildEventProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetEvents(std::vector<std::string> events) { events_ = std::move(events); }
  const std::optional<std::vector<std::string>>& GetEvents() const { return events_; }

 private:
  std::optional<std::vector<std::string>> events_;
};

// The chain steps, run by the loading sequence and the lobby's pollers.
class GetGuildSettingQueueCommand : public RequestStep<GetGuildSettingCommand> {
  void Store_(const Result& result) override;
  Inject<GuildLocalModel> guilds_;
};

class GetGuildEventQueueCommand : public RequestStep<GetGuildEventCommand> {
  Request BuildRequest_() override;
  void Store_(const Result& result) override;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildEventProtocolModel> model_;
};

class UpdateLoginTimeQueueCommand : public RequestStep<UpdateLoginTimeCommand> {
  Request BuildRequest_() override;
  Inject<AccountInfo> accountInfo_;
};

// A guild's card and members. `SendWithCooling` answers a guild held for less than 60 s from the cache.
class GetGuildIdentityQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownProtocolSeconds = 60;
  void SendWithCooling(const std::string& guildTag);
  void SendSelfWithoutCooling();
  void SendWitoutCooling(const std::string& guildTag);
  // (the guild exists, it is the player's own)
  void RegisterOnReceiveResult(Callback<bool, bool> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  void Request_(const std::string& guildTag);
  void OnAnswer_(const std::string& guildTag, bool isMyGuild, const GetGuildIdentityResultPackage& answer);

  Inject<GetGuildIdentityCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  Callback<bool, bool> onEndOfExecutionEvent_;
};

// A guild's members, at most once in 20 s of the game clock.
class GetGuildMembershipQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  GetGuildMembershipQueueCommand() { protocolCooldownRecorder_.SetCooldownDuration(20); }
  void Send(const std::string& guildTag);
  void RegisterOnReceivedProtocol(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetGuildMembershipCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<SeenPlayerTxtModel> seenPlayers_;
  ProtocolCooldownRecorder protocolCooldownRecorder_;
  Callback<> onEndOfExecutionEvent_;
};

// Which guild the player is in; keeps the own-guild file, and empties the chat when the guild changes.
class GetPlayerGuildInfoQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute();
  void RegisterOnReceivedProtocol(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetPlayerGuildInfoCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<SelfGuildInfoTxtModel> selfGuildInfo_;
  Inject<GuildChatMsgParser> chat_;
  Callback<> onEndOfExecutionEvent_;
};

class IsPlayerInGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const std::string& guildTag);
  void RegisterOnReceivedProtocol(Callback<bool> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<IsPlayerInGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Callback<bool> onEndOfExecutionEvent_;
};

// A cool-down on the device's monotonic clock, which no setting of the phone's clock moves: inside it until `seconds`
// after the record, a reading of SystemClock::Monotonic.
bool IsCooling(TimeSpan recordTime, int seconds);

// Orders the members by trophies, most first, keeping the answer's order among equals.
std::vector<GuildMemberInfo> SortedMembers(const Membership& membership);

}  // namespace zandrel
