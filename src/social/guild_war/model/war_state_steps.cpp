/*
 * Asks the server for the guild war's state and copies successful answers into the map's model
 * before the caller is told, so a callback can read the model at once. The season's state comes
 * first: it supplies the area IDs under which the area answers are recorded. A refused answer
 * leaves the model as it was and passes its code on. For the last season's area and for
 * strongholds, an exception while storing becomes kCannotStore.
 */
#include "social/guild_war/model/war_state_steps.h"

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

// The callback moves into the handler of this one request, not into a member, so overlapping runs
// can't overwrite each other's caller.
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
  // Compares with the file's former state, so it must run before the write below; afterwards the
  // two would match and a change would go unnoticed. GetWarInfo is asked only once the load has
  // succeeded. An unreadable file counts as a change.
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
  // Only the states are kept; the map's keys are dropped, so a stronghold must be found by what
  // its state holds.
  for (const auto& [id, state] : answer.StrongholdStates) area.StrongholdStates.push_back(state);
  return area;
}

}  // namespace

// Serves both seasons: ExecuteCurrent and ExecuteLast send the same request type.
GetCurrentSeasonAreaStatePackage GetSeasonAreaStateQueueCommand::Request_() const {
  return {.PlayerID = accountInfo_->PlayerId(),
          .GuildTag = guilds_->SelfGuildTag(),
          .PlayerTag = accountInfo_->FriendInviteCode};
}

void GetSeasonAreaStateQueueCommand::ExecuteCurrent(Callback<int> onEnd) {
  current_->Send(Request_(), [this, onEnd = std::move(onEnd)](const GetCurrentSeasonAreaStateResultPackage& answer) {
    if (answer.Result == CallResult::kSuccess) {
      // The area ID is read from the model when the answer arrives, not when the request is sent,
      // so the season's state must have been recorded by then.
      map_->RecordAreaInfo(AreaOf(map_->GetWarInfo().CurrentAreaID, answer.ReadyToFight, answer));
    }
    onEnd(answer.Result);
  });
}

// The last season's area is recorded as not ready to fight, whatever the answer. onEnd stands
// outside the try, so an exception thrown by the caller's own callback is not taken for a storing
// failure.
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

// areaId is captured because the stronghold is recorded under the area that was asked for. The
// catch returns after answering, so the caller hears one code, not two.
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
// Send is defined in this source, so both command types are instantiated here for users of the
// header.
template class StrongholdStateStep<GetStrongholdStateCommand>;
template class StrongholdStateStep<GetLastSeasonStrongholdStateCommand>;

}  // namespace zandrel
