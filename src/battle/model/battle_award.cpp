/*
 * Claims a battle's award through a local or a server command and stores the answer in the
 * protocol model, then reports the end.
 */
#include "battle/model/battle_award.h"

namespace zandrel {

// Replaces the whole record, so nothing of an earlier claim remains. A negative BattleResult
// becomes NoResult instead of being cast to the enum.
void ClaimBattleAwardProtocolModel::SetDefines(const ClaimBattleAwardResultPackage& answer) {
  data_ = {
      .AwardDefines = answer.Awards,
      .GameMode = static_cast<GameMode>(answer.GameMode),
      .TrophyAdded = answer.Trophy,
      .FlagAdded = answer.SeasonPassExp,
      .BeadAdded = answer.Bead,
      .ResultType =
          answer.BattleResult < 0 ? BattleResultType::NoResult : static_cast<BattleResultType>(answer.BattleResult),
      .OtherInfo = answer.OtherInfo,
  };
}

ClaimBattleAwardData BattleGameResultTxtModel::GetNotDisplayedYetData() const {
  const std::vector<ClaimBattleAwardData> results = Load();
  return results.empty() ? ClaimBattleAwardData{} : results.front();
}

// Calls onAnswer before it returns and never fails, so the failure callback is unused.
void LocalClaimBattleAwardCommand::SendClaimBattleAwardProtocol(BattleResultType resultType, OnAnswer onAnswer,
                                                                Callback<>) {
  ClaimBattleAwardResultPackage answer{.BattleResult = static_cast<int>(resultType)};
  if (resultType == BattleResultType::Win)
    answer.Awards = {{.AwardType = static_cast<int>(CommonAwardType::Chest), .AwardItemID = 1, .AwardNumber = 1}};
  onAnswer(answer);
}

// Drops the result type, and drops the exception too: the caller learns that the claim failed, but
// not why.
void ServerClaimBattleAwardCommand::SendClaimBattleAwardProtocol(BattleResultType, OnAnswer onAnswer,
                                                                 Callback<> onFailed) {
  command_->Send({}, std::move(onAnswer), [onFailed](const std::exception&) { onFailed(); });
}

void ClaimBattleAwardQueueCommand::ExecuteWithResult(BattleResultType resultType) {
  const auto onAnswer = [this](const ClaimBattleAwardResultPackage& answer) {
    // The model is filled before onEnd_ runs, so its listener can read the award there.
    model_->SetDefines(answer);
    onEnd_();
  };
  command_->SendClaimBattleAwardProtocol(resultType, onAnswer, [this] { onEnd_(); });
}

}  // namespace zandrel
