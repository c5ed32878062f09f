// The calls of the ranking boards: the arena boards of this season and the last, the guild board with its cool-down,
// and the two reward definitions, which are kept on file until the season's end.
#pragma once

#include "app/model/account_info.h"
#include "modes/boards/model/ranking_boards.h"
#include "net/cached_define.h"
#include "net/cooldown.h"
#include "net/protocols/modes/ranking_boards.h"
#include "social/guild/model/guild_cache.h"

namespace zandrel {

class GameDateTimeRegulator;

// Sends one board's request. An answer of no board keeps the board held; the end callback runs either way.
template <class CommandType,
          void (RankingBoardsProtocolModel::*Store)(const GetArenaRankingBoardResultPackage&, BoardType)>
class ArenaRankingBoardStep {
 public:
  static constexpr bool kAutoBind = true;

  void Execute(BoardType type) {
    command_->Send({.BoardType = BoardText(type, account_->Area)},
                   [this, type](const GetArenaRankingBoardResultPackage& answer) {
                     if (answer.Result != GetArenaRankingBoardResult::kNoBoard) ((*boards_).*Store)(answer, type);
                     onEnd_();
                   });
  }
  void RegisterOnEndOfExecuted(Callback<> action) { onEnd_ = std::move(action); }

 private:
  Inject<CommandType> command_;
  Inject<RankingBoardsProtocolModel> boards_;
  Inject<AccountInfo> account_;
  Callback<> onEnd_;
};

using GetArenaRankingBoardQueueCommand =
    ArenaRankingBoardStep<GetArenaRankingBoardCommand, &RankingBoardsProtocolModel::SetCurrentSeasonPackage>;
using GetLastSeasonArenaRankingBoardQueueCommand =
    ArenaRankingBoardStep<GetLastSeasonArenaRankingBoardCommand, &RankingBoardsProtocolModel::SetLastSeasonPackage>;

// Within its cool-down it ends at once, and the board shows the last answer.
class GetGuildRankingBoardQueueCommand {
 public:
  static constexpr bool kAutoBind = true;

  GetGuildRankingBoardQueueCommand();
  void Execute();
  void RegisterOnEndOfExecuted(Callback<> action) { onEnd_ = std::move(action); }

 private:
  Inject<GetGuildRankingBoardCommand> command_;
  Inject<GetGuildRankingBoardProtocolModel> board_;
  Inject<GuildLocalModel> guilds_;
  Inject<RankingBoardCoolDownDefine> coolDowns_;
  Inject<AccountInfo> account_;
  ProtocolCooldownRecorder cooldown_;
  Callback<> onEnd_;
};

// A file whose season has ended is of no use.
class GetAllRankingAwardDefineQueueCommand : public CachedDefine<GetAllRankingAwardDefineCommand> {
 protected:
  Request BuildRequest_() override;
  bool IsUsable_(const std::vector<Result>& items) override;
  void Store_(const Result& result) override { model_->RecordDefines(result); }

 private:
  Inject<GetAllRankingAwardDefineProtocolModel> model_;
  Inject<AccountInfo> account_;
  Inject<GameDateTimeRegulator> clock_;
};

class GetSeasonRankingAwardDefineQueueCommand : public CachedDefine<GetSeasonRankingAwardDefineCommand> {
 protected:
  void Store_(const Result& result) override {
    model_->RecordDefines(result.Description, result.Awards, result.EndTime);
  }

 private:
  Inject<GetSeasonRankingAwardDefineProtocolModel> model_;
};

}  // namespace zandrel
