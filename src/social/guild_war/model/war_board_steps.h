// The guild war's calls for its boards and for what the group's ranking pays. Each stores its answer in the board's
// model and tells the caller of that run.
#pragma once

#include "framework/inject/inject.h"
#include "net/protocols/guild/war_defines.h"
#include "net/protocols/guild/war_rankings.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_boards.h"

namespace zandrel {

class AccountInfo;

class GetGuildWarGroupRankingAwardDefineQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<> onEnd);

 private:
  Inject<GetGuildWarGroupRankingAwardDefineCommand> command_;
  Inject<GetGuildWarGroupRankingAwardDefineProtocolModel> model_;
};

// A board of the own guild's group, or of all guilds, this season or the last.
template <class CommandType, class Model>
class GuildWarBoardStep {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<> onEnd);

 private:
  Inject<CommandType> command_;
  Inject<Model> model_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
};
class GetGuildWarGroupRankingQueueCommand
    : public GuildWarBoardStep<GetGuildWarGroupRankingCommand, GetGuildWarGroupRankingProtocolModel> {};
class GetGuildWarTotalRankingQueueCommand
    : public GuildWarBoardStep<GetGuildWarTotalRankingCommand, GetGuildWarTotalRankingProtocolModel> {};
class GetLastSeasonGuildWarGroupRankingQueueCommand
    : public GuildWarBoardStep<GetLastSeasonGuildWarGroupRankingCommand,
                               GetLastSeasonGuildWarGroupRankingProtocolModel> {};
class GetLastSeasonGuildWarTotalRankingQueueCommand
    : public GuildWarBoardStep<GetLastSeasonGuildWarTotalRankingCommand,
                               GetLastSeasonGuildWarTotalRankingProtocolModel> {};

// A board of one area.
template <class CommandType, class Model>
class AreaBoardStep {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(int areaId, Callback<> onEnd);

 private:
  Inject<CommandType> command_;
  Inject<Model> model_;
};
class GetWarPlayerRankingQueueCommand
    : public AreaBoardStep<GetWarPlayerRankingCommand, GetWarPlayerRankingProtocolModel> {};

}  // namespace zandrel
