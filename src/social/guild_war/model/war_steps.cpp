/*
 * Carries the guild war's requests to the server and stores their answers in models that the
 * screens can read afterwards. The steps share one path: fill the request from the account and
 * guild, send it, store the answer, then call the caller's callback, in that order, so the
 * callback finds fresh data. Area steps also rely on the area IDs recorded by the season's state.
 * The writes on a battle result store nothing and only report the outcome. Handlers that store use
 * their step when the answer comes, so it must still exist then.
 */
#include "social/guild_war/model/war_steps.h"

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"
#include "social/guild/model/guild_cache.h"
#include "social/guild_war/model/war_map.h"

namespace zandrel {

// Sets the received flag whether or not there is a result: one flag says that the server answered,
// the other that a result waits. ClearHasReceivedResultFlag before a new request lets the caller
// tell the new answer from the old.
void GetStrongholdBattleResultLocalModel::SetBattleResultFromServer(StrongholdBattleResult result, bool hasResult) {
  result_ = std::move(result);
  hasUnDisplayResult_ = hasResult;
  hasReceivedResultPacket_ = true;
}

// The rank arrives as text; the fallback spares callers an optional.
DamageRank GetStrongholdBattleResultLocalModel::GetDamageRank() const {
  return TryParseEnum<DamageRank>(result_.DamageRank).value_or(DamageRank::E);
}

BattleAwardDefine GetStrongholdBattleResultLocalModel::GetAwardDefine() const {
  return {.AwardType = result_.AwardType, .AwardItemID = result_.AwardID, .AwardNumber = result_.AwardNumber};
}

// A refusal skips Store_, leaving model and file untouched, yet the caller still gets the code.
void GetGuildWarStateQueueCommand::Execute(Callback<int> onEnd) {
  command_->Send({}, [this, onEnd = std::move(onEnd)](const GetGuildWarStateResultPackage& answer) {
    if (answer.Result == CallResult::kSuccess) Store_(answer);
    onEnd(answer.Result);
  });
}

void GetGuildWarStateQueueCommand::Store_(const GetGuildWarStateResultPackage& answer) {
  const GuildWarInfo info = ToWarInfo(answer);
  seenComplete_->BuildInfo(info.SeasonID);
  map_->RecordGuildWarInfo(info);
  // The load has to come before the comparison and the comparison before the write. If the file
  // holds season 4 and the answer says 5, the definitions are marked for reloading; the same
  // answer again marks nothing.
  if (!stateFile_->TryLoadWarInfoFromFileSuccess() || stateFile_->GetWarInfo() != info) {
    needDefine_->SetNeedReloadDefine();
  }
  stateFile_->WriteWarInfoToFile(info);
}

namespace {

// A missing list of a stronghold reads as empty, which the record's presets already give.
template <class Answer>
GuildWarAreaInfo AreaOf(int areaId, bool readyToFight, const Answer& answer) {
  GuildWarAreaInfo area{.AreaID = areaId,
                        .ReadyToFight = readyToFight,
                        .OccupancyRate = answer.OccupancyRate,
                        .CurrentBattleCount = answer.BattleCount};
  // Appends in the order the answer's container is walked, without its keys.
  for (const auto& [id, state] : answer.StrongholdStates) area.StrongholdStates.push_back(state);
  return area;
}

}  // namespace

GetCurrentSeasonAreaStatePackage GetSeasonAreaStateQueueCommand::Request_() const {
  return {.PlayerID = accountInfo_->PlayerId(),
          .GuildTag = guilds_->SelfGuildTag(),
          .PlayerTag = accountInfo_->FriendInviteCode};
}

void GetSeasonAreaStateQueueCommand::ExecuteCurrent(Callback<int> onEnd) {
  current_->Send(Request_(), [this, onEnd = std::move(onEnd)](const GetCurrentSeasonAreaStateResultPackage& answer) {
    if (answer.Result == CallResult::kSuccess) {
      // CurrentAreaID is looked up on arrival. If the season's state was refreshed while this
      // request was under way, the newer ID is used.
      map_->RecordAreaInfo(AreaOf(map_->GetWarInfo().CurrentAreaID, answer.ReadyToFight, answer));
    }
    onEnd(answer.Result);
  });
}

// Unlike the current season, readiness is fixed at false. An exception while storing is logged and
// answered with kCannotStore instead of the server's code.
void GetSeasonAreaStateQueueCommand::ExecuteLast(Callback<int> onEnd) {
  last_->Send(Request_(), [this, onEnd = std::move(onEnd)](const GetLastSeasonAreaStateResultPackage& answer) {
    try {
      if (answer.Result == CallResult::kSuccess)
        map_->RecordAreaInfo(AreaOf(map_->GetWarInfo().LastAreaID, false, answer));
    } catch (const std::exception& error) {
      LogWarn(std::string("Recive GetLastSeasonAreaStateResultPackage Error : ") + error.what());
      return onEnd(kCannotStore);
    }
    onEnd(answer.Result);
  });
}

// One body for both seasons; the command type decides the call and, at compile time, the text of
// the warning. The requested areaId travels with the handler, since it tells the model which area
// the stronghold belongs to.
template <class CommandType>
void StrongholdStateStep<CommandType>::Send(int areaId, int strongholdId, Callback<int> onEnd) {
  command_->Send({.PlayerID = accountInfo_->PlayerId(),
                  .PlayerTag = accountInfo_->FriendInviteCode,
                  .GuildTag = guilds_->SelfGuildTag(),
                  .AreaID = areaId,
                  .StrongholdID = strongholdId},
                 [this, areaId, onEnd = std::move(onEnd)](const typename CommandType::Result& answer) {
                   try {
                     if (answer.Result == CallResult::kSuccess) map_->RecordStrongholdInfo(areaId, answer.State);
                   } catch (const std::exception& error) {
                     constexpr bool kIsLast = std::is_same_v<CommandType, GetLastSeasonStrongholdStateCommand>;
                     LogWarn(std::string(kIsLast ? "Recive GetLastSeasonStrongholdStateResultPackage Error : "
                                                 : "Recive GetStrongholdStateResultPackage Error : ") +
                             error.what());
                     return onEnd(GetSeasonAreaStateQueueCommand::kCannotStore);
                   }
                   onEnd(answer.Result);
                 });
}
template class StrongholdStateStep<GetStrongholdStateCommand>;
template class StrongholdStateStep<GetLastSeasonStrongholdStateCommand>;

// The caller gets no code, just the signal that the counts can be read from the model.
void GetReChallengeCountQueueCommand::Execute(Callback<> onEnd) {
  command_->Send({}, [this, onEnd = std::move(onEnd)](const GetReChallengeCountResultPackage& answer) {
    model_->RecordInfo({answer.MaxFreeCount, answer.RemainFreeCount, answer.ReChallengeDiamond});
    onEnd();
  });
}

// Turns a refusal into a stored "no result" instead of leaving the previous one, which would
// otherwise look as if it still waited. After a refusal the error code reads -99, the stronghold
// -1, CheckHasUnDisplayResult is false and CheckHasReceivedResultPacket is true.
void GetStrongholdBattleResultQueueCommand::Store_(const Result& result) {
  if (result.Result == CallResult::kSuccess) return model_->SetBattleResultFromServer(result.BattleResult, true);
  model_->SetBattleResultFromServer({.ErrorCode = GetStrongholdBattleResultLocalModel::kNoResult,
                                     .PlayerID = accountInfo_->PlayerId(),
                                     .GuildTag = guilds_->SelfGuildTag(),
                                     .AreaID = 0,
                                     .StrongholdID = -1,
                                     .TotalDamage = 0},
                                    false);
}

// Fields are assigned one by one, not by a braced list, because the request types differ in
// whether the tag is sent.
template <class CommandType, bool kWithTag>
void StrongholdResultWrite<CommandType, kWithTag>::Execute(Callback<int> onEnd, Callback<> onLost) {
  typename CommandType::Request request{};
  request.PlayerID = accountInfo_->PlayerId();
  // The branch is dropped at compile time when kWithTag is false, so a request type without
  // PlayerTag still compiles.
  if constexpr (kWithTag) request.PlayerTag = accountInfo_->FriendInviteCode;
  // An answer and a lost answer go to separate callbacks: onEnd gets the server's code, even for a
  // refusal, while onLost says the outcome is unknown. Neither handler uses the step itself.
  command_->Send(
      std::move(request),
      [onEnd = std::move(onEnd)](const typename CommandType::Result& answer) { onEnd(answer.Result); },
      [onLost = std::move(onLost)](const std::exception&) { onLost(); });
}
// The flag must suit the command: only the upload sends the player's tag.
template class StrongholdResultWrite<UploadStrongholdBattleResultCommand, true>;
template class StrongholdResultWrite<DeleteErrorStrongholdBattleResultCommand, false>;
template class StrongholdResultWrite<ReJoinStrongholdBattleCommand, false>;

void GetGuildWarGroupRankingAwardDefineQueueCommand::Execute(Callback<> onEnd) {
  command_->Send({}, [this, onEnd = std::move(onEnd)](const GetGuildWarGroupRankingAwardDefineResultPackage& answer) {
    model_->SetData(answer);
    onEnd();
  });
}

// Shared by four boards. The command decides the season and scope, the model where the answer
// goes; the request carries just the player and own guild, so a command fits here only if its
// request has both fields.
template <class CommandType, class Model>
void GuildWarBoardStep<CommandType, Model>::Execute(Callback<> onEnd) {
  typename CommandType::Request request{};
  request.PlayerID = accountInfo_->PlayerId();
  request.GuildTag = guilds_->SelfGuildTag();
  command_->Send(std::move(request), [this, onEnd = std::move(onEnd)](const typename CommandType::Result& answer) {
    model_->SetData(answer);
    onEnd();
  });
}
// Each pair joins a command to its own model, so that loading one board doesn't replace another. A
// new board needs its pair here as well as its class in the header.
template class GuildWarBoardStep<GetGuildWarGroupRankingCommand, GetGuildWarGroupRankingProtocolModel>;
template class GuildWarBoardStep<GetGuildWarTotalRankingCommand, GetGuildWarTotalRankingProtocolModel>;
template class GuildWarBoardStep<GetLastSeasonGuildWarGroupRankingCommand,
                                 GetLastSeasonGuildWarGroupRankingProtocolModel>;
template class GuildWarBoardStep<GetLastSeasonGuildWarTotalRankingCommand,
                                 GetLastSeasonGuildWarTotalRankingProtocolModel>;

// The model receives the board without its area ID, so the caller must remember which area it
// asked for. With overlapping runs for areas 1 and 2, the answer that arrives last is stored last,
// whichever was asked first.
template <class CommandType, class Model>
void AreaBoardStep<CommandType, Model>::Execute(int areaId, Callback<> onEnd) {
  command_->Send({.AreaID = areaId}, [this, onEnd = std::move(onEnd)](const typename CommandType::Result& answer) {
    model_->SetRankingBoard(answer.RankingBoard);
    onEnd();
  });
}
template class AreaBoardStep<GetWarPlayerRankingCommand, GetWarPlayerRankingProtocolModel>;

}  // namespace zandrel
