/*
 * Sends the requests for the war's boards and award table, stores each answer in its model and
 * then calls the caller back. Callers should read a model from onEnd, as Execute itself returns
 * nothing and the answer comes through a handler. The template bodies live here, so each command
 * and model pair needs its explicit instantiation below.
 */
#include "social/guild_war/model/war_board_steps.h"

#include "app/model/account_info.h"

namespace zandrel {

void GetGuildWarGroupRankingAwardDefineQueueCommand::Execute(Callback<> onEnd) {
  command_->Send({}, [this, onEnd = std::move(onEnd)](const GetGuildWarGroupRankingAwardDefineResultPackage& answer) {
    model_->SetData(answer);
    onEnd();
  });
}

template <class CommandType, class Model>
void GuildWarBoardStep<CommandType, Model>::Execute(Callback<> onEnd) {
  typename CommandType::Request request{};
  request.PlayerID = accountInfo_->PlayerId();
  request.GuildTag = guilds_->SelfGuildTag();
  command_->Send(std::move(request), [this, onEnd = std::move(onEnd)](const typename CommandType::Result& answer) {
    // Model is the concrete board type, so the last season's group board runs its own SetData,
    // which puts the group level back to -1 on an empty board. SetData is not virtual, so a call
    // through the base type would skip that.
    model_->SetData(answer);
    onEnd();
  });
}
// A new board class built on this template needs its own line here, or its Execute will not link.
template class GuildWarBoardStep<GetGuildWarGroupRankingCommand, GetGuildWarGroupRankingProtocolModel>;
template class GuildWarBoardStep<GetGuildWarTotalRankingCommand, GetGuildWarTotalRankingProtocolModel>;
template class GuildWarBoardStep<GetLastSeasonGuildWarGroupRankingCommand,
                                 GetLastSeasonGuildWarGroupRankingProtocolModel>;
template class GuildWarBoardStep<GetLastSeasonGuildWarTotalRankingCommand,
                                 GetLastSeasonGuildWarTotalRankingProtocolModel>;

template <class CommandType, class Model>
void AreaBoardStep<CommandType, Model>::Execute(int areaId, Callback<> onEnd) {
  // The area goes only into the request; the model does not record which area its board belongs
  // to, so a later call for another area replaces the rows.
  command_->Send({.AreaID = areaId}, [this, onEnd = std::move(onEnd)](const typename CommandType::Result& answer) {
    model_->SetRankingBoard(answer.RankingBoard);
    onEnd();
  });
}
template class AreaBoardStep<GetWarPlayerRankingCommand, GetWarPlayerRankingProtocolModel>;

}  // namespace zandrel
