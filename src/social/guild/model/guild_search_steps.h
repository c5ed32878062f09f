// Finding a guild: the search form, the recommended guilds, the search, and the application to join one.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "net/protocols/guild/lookup.h"
#include "net/protocols/guild/management.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

// Forward declarations are enough for the Inject members; the .cpp includes the full types before
// using them.
class AccountInfo;
class GetArenaRankProtocolModel;

// The search form; the two "meet" conditions only filter on the client.
struct SearchCondition {
  std::string KeyWord;  // Matched as plain text.
  // Zero is the default in each of the number fields, and IsDefaultSetting relies on that.
  int Policy = 0;
  int InvitedOnlyRule = 0;
  int RequiredMemberRule = 0;
  bool OnlyClansICanJoin = false;
  int LangRule = 0;
  // Neither flag makes the form count as changed: with just MeetTrophies set, IsDefaultSetting
  // still returns true.
  bool MeetPlayerLv = false;
  bool MeetTrophies = false;
};
// Tests the conditions that go to the server; a KeyWord of a single space already makes it false.
inline bool IsDefaultSetting(const SearchCondition& condition) {
  return condition.KeyWord.empty() && condition.Policy == 0 && condition.InvitedOnlyRule == 0 &&
         condition.RequiredMemberRule == 0 && !condition.OnlyClansICanJoin && condition.LangRule == 0;
}

class ApplyForJoinGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const std::string& guildTag);
  // Gets success, the raw result code and whether the guild is invite only.
  void RegisterOnReciveProtocol(Callback<bool, int, bool> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<ApplyForJoinGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Callback<bool, int, bool> onEndOfExecutionEvent_;
};

class GetRecommendedGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute();
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<GetRecommendedGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  // Receives the answer's guilds before the callback runs.
  Inject<GuildLocalModel> guilds_;
  Callback<> onEndOfExecutionEvent_;
};

class SearchGuildQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Send(const SearchCondition& condition);
  // A later registration replaces the earlier one, and the answer goes to whichever is registered
  // when it arrives.
  void RegisterOnEndOfExecuted(Callback<> onEnd) { onEndOfExecutionEvent_ = std::move(onEnd); }

 private:
  Inject<SearchGuildCommand> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GetArenaRankProtocolModel> arena_;
  Callback<> onEndOfExecutionEvent_;
};

}  // namespace zandrel
