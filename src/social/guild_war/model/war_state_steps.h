// The guild war's calls for the season's state, an area's and a stronghold's. A step fills its request (the player,
// the own guild, the caller's arguments), stores what the answer holds in the map's model, and tells the caller of that
// run.
#pragma once

#include "framework/inject/inject.h"
#include "net/protocols/guild/war.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_files.h"
#include "social/guild_war/model/war_map.h"
#include "social/guild_war/model/war_seen_files.h"

namespace zandrel {

class AccountInfo;

// The season's state. Each run answers its own caller, so that the guild page's refresh and the map's opening, when
// they overlap, each hear their own answer.
class GetGuildWarStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<int> onEnd = {});

 private:
  void Store_(const GetGuildWarStateResultPackage& answer);

  Inject<GetGuildWarStateCommand> command_;
  Inject<GuildWarMapLocalModel> map_;
  Inject<GuildWarStateTxtModel> stateFile_;
  Inject<NeedGetGuildWarDefineTxtModel> needDefine_;
  Inject<GuildWarHaveSeenCompleteTextModel> seenComplete_;
};

// The area of the current season, or of the last. Answers `Result`, or -99 for an answer that could not be stored.
class GetSeasonAreaStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kCannotStore = -99;
  void ExecuteCurrent(Callback<int> onEnd);
  void ExecuteLast(Callback<int> onEnd);

 private:
  GetCurrentSeasonAreaStatePackage Request_() const;

  Inject<GetCurrentSeasonAreaStateCommand> current_;
  Inject<GetLastSeasonAreaStateCommand> last_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildWarMapLocalModel> map_;
};
class GetCurrentSeasonAreaStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<int> onEnd) { steps_->ExecuteCurrent(std::move(onEnd)); }

 private:
  Inject<GetSeasonAreaStateQueueCommand> steps_;
};
class GetLastSeasonAreaStateQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<int> onEnd) { steps_->ExecuteLast(std::move(onEnd)); }

 private:
  Inject<GetSeasonAreaStateQueueCommand> steps_;
};

// One stronghold, of this season or the last; it replaces the one held in the area. Answers `Result` or -99.
template <class CommandType>
class StrongholdStateStep {
 public:
  static constexpr bool kAutoBind = true;
  void Send(int areaId, int strongholdId, Callback<int> onEnd);

 private:
  Inject<CommandType> command_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
  Inject<GuildWarMapLocalModel> map_;
};
class GetStrongholdStateQueueCommand : public StrongholdStateStep<GetStrongholdStateCommand> {};
class GetLastSeasonStrongholdStateQueueCommand : public StrongholdStateStep<GetLastSeasonStrongholdStateCommand> {};

}  // namespace zandrel
