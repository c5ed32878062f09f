// The guild's bulletin: as last received, its write, and its read, which answers from what is held for a while.
#pragma once

#include <string>

#include "framework/inject/inject.h"
#include "framework/time/date_time.h"
#include "net/protocols/guild/management.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

class AccountInfo;

class BulletinLocalModel {
 public:
  static constexpr bool kAutoBind = true;
  void RecordBulletinFromProtocol(std::string bulletin) { bulletin_ = std::move(bulletin); }
  const std::string& GetBulletin() const { return bulletin_; }

 private:
  std::string bulletin_;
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
  TimeSpan recordTime_;  // On the monotonic clock.
  bool hasRecord_ = false;
};

}  // namespace zandrel
