// The guild war's calls to the guild server. A step fills its request (the player, the own guild, the caller's
// arguments), stores what the answer holds in the guild war's models, and tells the caller of that run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/model/damage_rank.h"
#include "framework/inject/inject.h"
#include "net/protocols/guild/war.h"
#include "net/protocols/guild/war_defines.h"
#include "net/protocols/guild/war_rankings.h"
#include "net/protocols/rewards/battle_award.h"
#include "net/steps.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_boards.h"
#include "social/guild_war/model/war_files.h"
#include "social/guild_war/model/war_map.h"

namespace zandrel {

class AccountInfo;

// What the guild server holds of the player's last stronghold battle, until it is uploaded or deleted.
class GetStrongholdBattleResultLocalModel {
 public:
  static constexpr bool kAutoBind = true;
  static constexpr int kNoResult = -99;

  void SetBattleResultFromServer(StrongholdBattleResult result, bool hasResult);
  void ClearHasReceivedResultFlag() { hasReceivedResultPacket_ = false; }
  bool CheckHasReceivedResultPacket() const { return hasReceivedResultPacket_; }
  bool CheckHasUnDisplayResult() const { return hasUnDisplayResult_; }

  const StrongholdBattleResult& GetBattleResult() const { return result_; }
  int GetErrorCode() const { return result_.ErrorCode; }
  int GetStrongholdId() const { return result_.StrongholdID; }
  int GetDeckId() const { return result_.DeckID; }
  int GetDamage() const { return result_.TotalDamage; }
  // A name that is no rank reads E.
  DamageRank GetDamageRank() const;
  BattleAwardDefine GetAwardDefine() const;

 private:
  StrongholdBattleResult result_{.ErrorCode = kNoResult, .StrongholdID = -1};
  bool hasUnDisplayResult_ = false;
  bool hasReceivedResultPacket_ = false;
};

struct RechallengeCountInfo {
  int MaxFreeCount = 0;
  int RemainFreeCount = 0;
  int ReChallengeDiamond = 0;
};

class GetReChallengeCountProtocolModel {
 public:
  static constexpr bool kAutoBind = true;
  void RecordInfo(RechallengeCountInfo info) { info_ = info; }
  int GetMaxFreeCount() const { return info_.MaxFreeCount; }
  int GetRemainFreeCount() const { return info_.RemainFreeCount; }
  int GetReChallengeDiamond() const { return info_.ReChallengeDiamond; }

 private:
  RechallengeCountInfo info_;
};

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

class GetReChallengeCountQueueCommand {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<> onEnd);

 private:
  Inject<GetReChallengeCountCommand> command_;
  Inject<GetReChallengeCountProtocolModel> model_;
};

// At start-up and after each stronghold battle. A refusal stands for "nothing waits".
class GetStrongholdBattleResultQueueCommand : public RequestStep<GetStrongholdBattleResultCommand> {
  void Store_(const Result& result) override;
  Inject<GetStrongholdBattleResultLocalModel> model_;
  Inject<AccountInfo> accountInfo_;
  Inject<GuildLocalModel> guilds_;
};

// The three writes on the held result: upload it, delete it, or fight again. Each answers its `Result`.
// A write whose answer was lost tells `onLost`, never sends again; the caller reads what the server did.
template <class CommandType, bool kWithTag>
class StrongholdResultWrite {
 public:
  static constexpr bool kAutoBind = true;
  void Execute(Callback<int> onEnd, Callback<> onLost = {});

 private:
  Inject<CommandType> command_;
  Inject<AccountInfo> accountInfo_;
};
class UploadStrongholdBattleResultQueueCommand
    : public StrongholdResultWrite<UploadStrongholdBattleResultCommand, true> {};
class DeleteErrorStrongholdBattleResultQueueCommand
    : public StrongholdResultWrite<DeleteErrorStrongholdBattleResultCommand, false> {};
class ReJoinStrongholdBattleQueueCommand : public StrongholdResultWrite<ReJoinStrongholdBattleCommand, false> {};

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
