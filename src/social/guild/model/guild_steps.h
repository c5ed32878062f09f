// The guild's server calls. A step knows what its call needs (the player, the own guild, the caller's arguments),
// stores what the answer holds in the guild cache or a model, and tells its one caller; the last callback registered
// stays. Steps show nothing: the caller chooses the message (guild_texts.h). A few answer a repeat from what is held.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/time/date_time.h"
#include "net/cached_define.h"
#include "net/cooldown.h"
#include "net/protocols/common/call_result.h"
#include "net/protocols/guild/benefits.h"
#include "net/protocols/guild/chat.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild/model/guild_chat_cache.h"

namespace zandrel {

class AccountInfo;
class GetArenaRankProtocolModel;

enum class ClaimLoginAwardState { CanNotClaim = -1, CanClaim = 0, AlreadyClaim = 1 };

// The search form; the two "meet" conditions only filter on the client.
struct SearchCondition {
  std::string KeyWord;  // Matched as plain text.
  int Policy = 0;
  int InvitedOnlyRule = 0;
  int RequiredMemberRule = 0;
  bool OnlyClansICanJoin = false;
  int LangRule = 0;
  bool MeetPlayerLv = false;
  bool MeetTrophies = false;
};
inline bool IsDefaultSetting(const SearchCondition& condition) {
  return condition.KeyWord.empty() && condition.Policy == 0 && condition.InvitedOnlyRule == 0 &&
         condition.RequiredMemberRule == 0 && !condition.OnlyClansICanJoin && condition.LangRule == 0;
}

class GuildEventProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetEvents(std::vector<std::string> events) { events_ = std::move(events); }
  const std::optional<std::vector<std::string>>& GetEvents() const { return events_; }

 private:
  std::optional<std::vector<std::string>> events_;
};

class UpdateGuildMessageProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetPackage(UpdateGuildMessageResultPackage package) { package_ = std::move(package); }
  const std::string& GetFirstMsgTime() const { return package_.FirstMsgTime; }
  const std::vector<GuildMessage>& GetMessages() const { return package_.Messages; }

 private:
  UpdateGuildMessageResultPackage package_;
};

class BulletinLocalModel {
 public:
  static constexpr bool kAutoBind = true;
  void RecordBulletinFromProtocol(std::string bulletin) { bulletin_ = std::move(bulletin); }
  const std::string& GetBulletin() const { return bulletin_; }

 private:
  std::string bulletin_;
};

class GetGuildLoginAwardDefineProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void SetPackage(const GetGuildLoginAwardDefineResultPackage& package) { package_ = package; }
  const AwardDefine& GetDailLoginAwardDefine() const { return package_.DailyLoginAwardDefine; }
  const std::vector<AwardDefine>& GetConsecutiveLoginAwardDefines() const {
    return package_.ConsecutiveLoginAwardDefines;
  }

 private:
  GetGuildLoginAwardDefineResultPackage package_;
};

class GetGuildLoginAwardStateProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kConsecutiveDays = 7;
  void RecordPackage(const GetGuildLoginAwardStateResultPackage& package);
  ClaimLoginAwardState GetDailyAwardState() const { return dailyAwardState_; }
  int GetConsecutiveDays() const { return consecutiveDays_; }
  // Claimable only on the seventh day.
  ClaimLoginAwardState GetClaimedConsecutiveDay() const { return claimedConsecutiveDay_; }

 private:
  ClaimLoginAwardState dailyAwardState_ = ClaimLoginAwardState::CanNotClaim;
  int consecutiveDays_ = 0;
  ClaimLoginAwardState claimedConsecutiveDay_ = ClaimLoginAwardState::CanNotClaim;
};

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

class ApplyForJoinGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const std::string& guildTag);
  void RegisterOnReciveProtocol(Callback<bool, int, bool> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<ApplyForJoinGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Callback<bool, int, bool> onEndOfExecutionEvent_;
};

class SetGuildBulletinQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const std::string& bulletin);
  void RegisterOnReciveProtocol(Callback<int> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<SetGuildBulletinCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Callback<int> onEndOfExecutionEvent_;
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
  DateTime recordDate_;
  bool firstSend_ = true;
};

class GetRecommendedGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute();
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetRecommendedGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Callback<> onEndOfExecutionEvent_;
};

class SearchGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const SearchCondition& condition);
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<SearchGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GetArenaRankProtocolModel> arena_;
  Callback<> onEndOfExecutionEvent_;
};

// `ExecuteWithCooling` answers from what is held for 60 s after an answer.
class GetGuildBulletinQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownProtocolSeconds = 60;
  void Execute();
  void ExecuteWithCooling();
  void RegisterOnReciveProtocol(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetGuildBulletinCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<BulletinLocalModel> bulletin_;
  Callback<> onEndOfExecutionEvent_;
  DateTime recordTime_;
  bool hasRecord_ = false;
};

class GetGuildLoginAwardStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCoolDownProtocolSeconds = 0;
  void Execute();
  void ExecuteWithCooling();
  void RegisterOnReciveProtocol(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetGuildLoginAwardStateCommand> command_;
  Inject<GetGuildLoginAwardStateProtocolModel> model_;
  Callback<> onEndOfExecutionEvent_;
  DateTime recordTime_;
  bool hasRecord_ = false;
};

// A claim of a login award: a write, never sent again by itself. Answers (Result, the award groups paid).
template <class CommandType, auto Awards>
class GuildClaimStep {
 public:
  static constexpr bool kAutoBind = true;
  // `onNotDelivered` hears of a claim whose answer never came: the server may have paid it.
  void Execute(Callback<> onNotDelivered = {}) {
    command_->Send(
        {},
        [this](const typename CommandType::Result& result) { onEndOfExecutionEvent_(result.Result, result.*Awards); },
        [onNotDelivered](const std::exception&) { onNotDelivered(); });
  }
  void RegisterOnReciveProtocol(Callback<int, const std::vector<PurchasePackDefine>&> onEnd) {
    onEndOfExecutionEvent_ = std::move(onEnd);
  }

 private:
  Inject<CommandType> command_;
  Callback<int, const std::vector<PurchasePackDefine>&> onEndOfExecutionEvent_;
};

class ClaimGuildDailyLoginAwardQueueCommand
    : public GuildClaimStep<ClaimGuildDailyLoginAwardCommand, &AppliedAwardsAnswer::AppliedAwards> {};
class ClaimGuildConsecutiveLoginAwardQueueCommand
    : public GuildClaimStep<ClaimGuildConsecutiveLoginAwardCommand, &AwardsAnswer::Awards> {};

class GetGuildLoginAwardDefineQueueCommand
    : public StoreDefine<GetGuildLoginAwardDefineCommand, GetGuildLoginAwardDefineProtocolModel> {};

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

class UpdateGuildMessageQueueCommand : public RequestStep<UpdateGuildMessageCommand> {
  Request BuildRequest_() override;
  void Store_(const Result& result) override;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildChatMsgParser> chat_;
  Inject<UpdateGuildMessageProtocolModel> model_;
};

class SendGuildMessageQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void SendText(const std::string& message) { Send_(0, message); }
  void SendEmoticon(int emoticonId) { Send_(1, std::to_string(emoticonId)); }
  void RegisterOnReceivedProtocol(Callback<int, const std::string&, const std::vector<GuildMessage>&> onEnd) {
    onSendEndEvent_ = std::move(onEnd);
  }

 private:
  void Send_(int type, const std::string& content);

  Inject<SendGuildMessageCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildChatMsgParser> chat_;
  Callback<int, const std::string&, const std::vector<GuildMessage>&> onSendEndEvent_;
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

// Orders the members by trophies, most first, keeping the answer's order among equals.
std::vector<GuildMemberInfo> SortedMembers(const Membership& membership);

}  // namespace zandrel
