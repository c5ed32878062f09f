/*
 * Sends the calls about the last stronghold battle and the fights again. The reads put their
 * answers into models, while the three writes only pass the server's result code to the caller and
 * leave the held result unchanged. The received flag goes up with each stored answer and stays up
 * until it is cleared, so clear it before a read whose arrival matters.
 */
#include "social/guild_war/model/war_result_steps.h"

#include "app/model/account_info.h"
#include "engine/base/log.h"
#include "net/protocols/common/call_result.h"

namespace zandrel {

void GetStrongholdBattleResultLocalModel::SetBattleResultFromServer(StrongholdBattleResult result, bool hasResult) {
  result_ = std::move(result);
  hasUnDisplayResult_ = hasResult;
  hasReceivedResultPacket_ = true;
}

DamageRank GetStrongholdBattleResultLocalModel::GetDamageRank() const {
  return TryParseEnum<DamageRank>(result_.DamageRank).value_or(DamageRank::E);
}

BattleAwardDefine GetStrongholdBattleResultLocalModel::GetAwardDefine() const {
  return {.AwardType = result_.AwardType, .AwardItemID = result_.AwardID, .AwardNumber = result_.AwardNumber};
}

void GetReChallengeCountQueueCommand::Execute(Callback<> onEnd) {
  command_->Send({}, [this, onEnd = std::move(onEnd)](const GetReChallengeCountResultPackage& answer) {
    // Recorded before `onEnd` runs, so the callback can already read the new counts.
    model_->RecordInfo({answer.MaxFreeCount, answer.RemainFreeCount, answer.ReChallengeDiamond});
    onEnd();
  });
}

void GetStrongholdBattleResultQueueCommand::Store_(const Result& result) {
  if (result.Result == CallResult::kSuccess) return model_->SetBattleResultFromServer(result.BattleResult, true);
  // A refusal is stored as well: it replaces an older result and raises the received flag, but
  // leaves nothing to display.
  model_->SetBattleResultFromServer({.ErrorCode = GetStrongholdBattleResultLocalModel::kNoResult,
                                     .PlayerID = accountInfo_->PlayerId(),
                                     .GuildTag = guilds_->SelfGuildTag(),
                                     .AreaID = 0,
                                     .StrongholdID = -1,
                                     .TotalDamage = 0},
                                    false);
}

template <class CommandType, bool kWithTag>
void StrongholdResultWrite<CommandType, kWithTag>::Execute(Callback<int> onEnd, Callback<> onLost) {
  typename CommandType::Request request{};
  request.PlayerID = accountInfo_->PlayerId();
  // The branch is dropped where kWithTag is false, so those request types need no PlayerTag field.
  if constexpr (kWithTag) request.PlayerTag = accountInfo_->FriendInviteCode;
  command_->Send(
      std::move(request),
      [onEnd = std::move(onEnd)](const typename CommandType::Result& answer) { onEnd(answer.Result); },
      [onLost = std::move(onLost)](const std::exception&) { onLost(); });
}
// The body of Execute is in this source file, so each pair of arguments that a subclass in the
// header uses has to be instantiated here, or linking fails.
template class StrongholdResultWrite<UploadStrongholdBattleResultCommand, true>;
template class StrongholdResultWrite<DeleteErrorStrongholdBattleResultCommand, false>;
template class StrongholdResultWrite<ReJoinStrongholdBattleCommand, false>;

}  // namespace zandrel
